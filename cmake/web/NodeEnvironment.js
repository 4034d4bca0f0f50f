// Programs run under node see the real environment (HOME, XDG folders, TMPDIR), as native ones
// do; emscripten otherwise gives them a made-up one.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
    if (typeof process == "object" && process.env) Object.assign(ENV, process.env);
});
