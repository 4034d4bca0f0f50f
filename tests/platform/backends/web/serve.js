// Serves the web build's page folder on 127.0.0.1 at a free port (or the one given) and prints
// the address. Only files inside the folder are served.
// Usage: node serve.js FOLDER [PORT] [--open]
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".json": "application/json", ".png": "image/png",
};

const handler = (root) => function serve(request, response) {
    let name;
    try {
        name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    } catch (e) {
        response.writeHead(400).end();
        return;
    }
    if (name === "/") name = "/orvo.html";
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    fs.readFile(file, (error, bytes) => {
        if (error) {
            response.writeHead(404, { "Content-Type": "text/plain" }).end("not found: " + name);
            return;
        }
        response.writeHead(200, {
            "Content-Type": types[path.extname(file)] || "application/octet-stream",
            "Cache-Control": "no-cache",
        });
        response.end(bytes);
    });
};

module.exports = function start(folder, listenPort) {
    return new Promise((resolve, reject) => {
        const server = http.createServer(handler(path.resolve(folder)));
        server.on("error", reject);
        server.listen(listenPort || 0, "127.0.0.1", () => resolve(server));
    });
};

if (require.main === module) {
    module.exports(process.argv[2] || ".", Number(/^[0-9]+$/.test(process.argv[3] || "") ? process.argv[3] : 0)).then((server) => {
        const url = "http://127.0.0.1:" + server.address().port + "/";
        console.log("Orvo is served at " + url + " (Ctrl+C stops it)");
        // --open: a browser, where the machine has a display to show one on.
        if (process.argv.includes("--open") && (process.env.DISPLAY || process.env.WAYLAND_DISPLAY)) {
            require("child_process").spawn("xdg-open", [url], { stdio: "ignore", detached: true })
                .on("error", () => console.log("no browser found: open the address by hand"));
        }
    });
}
