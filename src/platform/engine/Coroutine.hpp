#pragma once
// Coroutine support from one place: the browser toolchain still ships it under <experimental/>.
#if __has_include(<coroutine>) && !defined(DASHWELL_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace dw::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace dw::co
#else
#include <experimental/coroutine>
namespace dw::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace dw::co
#endif
