// The return address of a call, for the run-time error reports: the code offset the browser's
// stack trace gives for the frame (V8 writes "wasm-function[12]:0x1a2b"). It stands in for the
// library's own, which needs a map of the module built at start-up.
mergeInto(LibraryManager.library, {
  emscripten_return_address__deps: [],
  emscripten_return_address: function(level) {
    var frames = new Error().stack.split('\n');
    if (frames[0] == 'Error') frames.shift();
    // frames[0] is this function, frames[1] the one that asks; its caller is level 0. Where the
    // optimiser has put the asking function into its caller, the caller is the one that asks, and
    // the nearest code frame inside the level stands for it.
    for (var i = level + 2; i >= 1; --i) {
      var match = /wasm-function\[\d+\]:0x([0-9a-f]+)\)?$/.exec(frames[i] || '');
      if (match) return parseInt(match[1], 16);
    }
    return 0;
  },
});
