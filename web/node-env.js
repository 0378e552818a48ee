// The node runner sees the environment the native program sees: Emscripten's
// getenv reads only its own ENV object (a made-up HOME, LANG and USER), so
// PLANKQUIZ_DATA_DIR, HOME and the locale are copied in from node's before
// main runs. Without it every run under node shared one stored progress.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
