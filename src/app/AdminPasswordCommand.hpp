#pragma once
#include <cstdio>
#include <filesystem>

namespace dw {

/// `dashwell --set-admin-password`: reads the new kiosk administration password from standard input (twice
/// and without echo at a terminal, one line otherwise, for scripts) and stores its Argon2id hash in the user's
/// settings file, readable by its owner only. The password is never printed, logged or written in clear.
/// Returns the process exit code.
int RunSetAdminPassword(std::FILE* in, const std::filesystem::path& settingsFile);

}  // namespace dw
