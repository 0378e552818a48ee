#pragma once
// Checks of a precondition that an engine header states. PQ_ASSERT(cond,
// "message") yields true when `cond` holds. When it does not, it logs one line
//   "assertion failed: MESSAGE (COND, engine/core/World.cpp:117)"
// and then, in Debug and sanitizer builds, aborts; in release builds it goes
// on and yields false, so the caller may return early:
//   if (!PQ_ASSERT(object, "DestroyImmediate of no object")) return;

namespace engine {

// Debug builds (no NDEBUG) and the sanitizer build (PLANKQUIZ_ASSERTS_ABORT) abort.
#if !defined(NDEBUG) || defined(PLANKQUIZ_ASSERTS_ABORT)
inline constexpr bool ASSERTS_ABORT = true;
#else
inline constexpr bool ASSERTS_ABORT = false;
#endif

// Logs the failed check (also on stderr when aborting), then aborts when
// `abortAfter`; returns false otherwise. PQ_ASSERT passes ASSERTS_ABORT.
bool AssertFailed(const char* condition, const char* message, const char* file, int line, bool abortAfter);

}  // namespace engine

#define PQ_ASSERT(cond, message) \
    (static_cast<bool>(cond) || ::engine::AssertFailed(#cond, message, __FILE__, __LINE__, ::engine::ASSERTS_ABORT))
