/*
 * Parses the arguments after the program name; a parse error returns 2, otherwise RunApp's result
 * is the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "App.hpp"
#include "CommandLine.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  dw::ParseResult parsed = dw::ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "dashwell: %s\n", parsed.error.c_str());
    return 2;
  }
  return dw::RunApp(parsed.options);
}
