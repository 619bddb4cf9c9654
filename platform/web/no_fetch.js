// The module loads nothing: its code is inside it as a data URI, and the page forbids every
// connection. This emscripten still tries to fetch that URI before decoding it, which the page's
// policy refuses with an error in the console; with fetch hidden from the module's scope it
// decodes the URI at once.
var fetch = undefined;
