// The page's side of the web player, run before the program: the checks and messages of the page,
// the URL's parameters as the program's flags, and the save and preference folder on IndexedDB.
(function () {
    var page = (Module["orvoPage"] = Module["orvoPage"] || {});

    function say(text, isError) {
        var box = document.getElementById("message");
        if (!box) return;
        box.textContent = text;
        box.className = isError ? "error" : "notice";
        box.hidden = !text;
    }
    page.say = say;

    // A browser without WebGL 2 gets a readable page, not a blank canvas.
    var probe = document.createElement("canvas");
    if (!probe.getContext("webgl2")) {
        page.failed = "no WebGL 2";
        Module["noInitialRun"] = true;
        say("Orvo needs WebGL 2, which this browser does not offer (or has switched off). " +
            "Try a current Firefox, Chrome or Safari, or turn on hardware acceleration.", true);
        return;
    }

    // ?seed=7&character=2&play=1&bot=1&sandbox=1&frames=N map to the command line's flags.
    var flags = [];
    var query = new URLSearchParams(window.location.search);
    ["seed", "character", "frames", "runs", "loops"].forEach(function (name) {
        var value = query.get(name);
        if (value !== null && /^[0-9]+$/.test(value)) flags.push("--" + name, value);
    });
    ["play", "bot", "sandbox"].forEach(function (name) {
        if (query.get(name) === "1") flags.push("--" + name);
    });
    Module["arguments"] = flags;
    // Developers: ?busy=N stages the busy moment (N enemies) in a run, as ORVO_STAGE_BUSY_MOMENT.
    var busy = query.get("busy");
    Module["preRun"] = Module["preRun"] || [];
    if (busy !== null && /^[0-9]+$/.test(busy)) {
        Module["preRun"].push(function () { ENV["ORVO_STAGE_BUSY_MOMENT"] = busy; });
    }

    // The data package or the program failing to arrive is said on the page with what failed.
    window.addEventListener("error", function (e) {
        var what = e && e.message ? e.message : String(e);
        if (/NetworkError|Not Found|failed to load|\.data|\.wasm/i.test(what)) {
            page.failed = what;
            say("The game's files could not be loaded: " + what + ". Reload the page to try again.", true);
        }
    });
    Module["onAbort"] = function (what) {
        page.failed = String(what);
        say("The game stopped: " + what + ". Reload the page to start again.", true);
    };

    // The save file and the preferences live in /persistent, loaded from IndexedDB before the
    // program reads them and copied back after every durable write (WebStorage).
    Module["preRun"] = Module["preRun"] || [];
    Module["preRun"].push(function () {
        ENV["XDG_DATA_HOME"] = "/persistent/data";
        ENV["XDG_CONFIG_HOME"] = "/persistent/config";
        FS.mkdir("/persistent");
        // Without IndexedDB the folder stays in memory: the game runs, nothing is kept.
        var available = false;
        try {
            available = !!window.indexedDB;
        } catch (e) {}
        if (!available) {
            storageLost("no IndexedDB");
            return;
        }
        FS.mount(IDBFS, {}, "/persistent");
        addRunDependency("orvo-storage");
        var loaded = false;
        var done = function (error) {
            if (loaded) return;
            loaded = true;
            if (error) storageLost(error);
            removeRunDependency("orvo-storage");
        };
        try {
            FS.syncfs(true, done);
        } catch (e) {
            done(e);
        }
    });

    function storageLost(error) {
        if (page.storageLost) return;
        page.storageLost = String(error && error.message ? error.message : error);
        console.warn("storage: IndexedDB is not available (" + page.storageLost + ")");
        say("This browser keeps no data for this page (a private window, or storage is full " +
            "or switched off): you can play, but progress will not be kept.", false);
    }

    var syncing = false, again = false;
    Module["orvoSyncStorage"] = function () {
        if (page.storageLost) return;
        if (syncing) {
            again = true;
            return;
        }
        syncing = true;
        var finished = function (error) {
            syncing = false;
            if (error) storageLost(error);
            page.synced = (page.synced || 0) + 1;
            if (again) {
                again = false;
                Module["orvoSyncStorage"]();
            }
        };
        try {
            FS.syncfs(false, finished);
        } catch (e) {
            finished(e);
        }
    };

    // What the page shows, as the program reports it (for the browser test).
    page.report = function () {
        return JSON.parse(UTF8ToString(Module["_orvo_page_report"]()));
    };

    Module["setStatus"] = function (text) {
        // The loader's "Downloading data... (n/m)" while the package arrives.
        var bar = document.getElementById("progress");
        var m = /\(([0-9]+)\/([0-9]+)\)/.exec(text || "");
        if (bar) {
            bar.hidden = !m;
            if (m) bar.value = Number(m[1]) / Number(m[2]);
        }
    };
    // The music is rendered before the title (about a second in a browser, without threads):
    // the page shows that it is working, and paints that before the program takes the thread.
    Module["noInitialRun"] = true;
    Module["onRuntimeInitialized"] = function () {
        var status = document.getElementById("status");
        var bar = document.getElementById("progress");
        if (status) status.hidden = false;
        if (bar) {
            bar.removeAttribute("value");  // no value: a bar that shows work under way
            bar.hidden = false;
        }
        requestAnimationFrame(function () {
            setTimeout(function () {
                callMain(Module["arguments"]);
                if (status) status.hidden = true;
                if (bar) bar.hidden = true;
            }, 0);
        });
    };
    Module["canvas"] = document.getElementById("canvas");
    Module["print"] = function (text) { console.log(text); };
    Module["printErr"] = function (text) { console.warn(text); };
})();
