// A small DevTools protocol client over Chromium's --remote-debugging-pipe (messages are JSON
// separated by a NUL byte on file descriptors 3 and 4), with the calls the browser test needs.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

class Cdp {
    static launch(width, height) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), "orvo-chromium-"));
        const flags = [
            "--headless=new", "--remote-debugging-pipe", "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", "--disable-background-networking",
            "--disable-component-update", "--disable-default-apps", "--disable-sync",
            "--no-first-run", "--no-default-browser-check", "--metrics-recording-only",
            "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile,
            "--window-size=" + width + "," + height, "about:blank",
        ];
        // Chromium's sandbox refuses to start as root; only then is it switched off.
        if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
        const child = spawn(process.env.ORVO_CHROMIUM || "chromium", flags,
            { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
        return new Cdp(child, profile);
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 1;
        this.waiting = new Map();
        this.listeners = [];
        this.console = [];
        let pending = Buffer.alloc(0);
        child.stdio[4].on("data", (chunk) => {
            pending = Buffer.concat([pending, chunk]);
            let end;
            while ((end = pending.indexOf(0)) >= 0) {
                const message = JSON.parse(pending.subarray(0, end).toString("utf8"));
                pending = pending.subarray(end + 1);
                this.receive(message);
            }
        });
        child.stderr.on("data", () => {});
    }

    receive(message) {
        if (message.id && this.waiting.has(message.id)) {
            const { resolve, reject } = this.waiting.get(message.id);
            this.waiting.delete(message.id);
            if (message.error) reject(new Error(JSON.stringify(message.error)));
            else resolve(message.result);
            return;
        }
        if (message.method === "Runtime.consoleAPICalled") {
            this.console.push(message.params.args.map((a) => a.value).join(" "));
        }
        for (const l of this.listeners) l(message);
    }

    send(method, params, sessionId) {
        const id = this.nextId++;
        const message = { id, method, params: params || {} };
        if (sessionId) message.sessionId = sessionId;
        this.child.stdio[3].write(JSON.stringify(message) + "\0");
        return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
    }

    // Opens a page target (the first tab, or a fresh one) and returns a session bound to it.
    async openPage(fresh) {
        let targetId;
        if (fresh) {
            ({ targetId } = await this.send("Target.createTarget", { url: "about:blank" }));
        } else {
            const { targetInfos } = await this.send("Target.getTargets");
            targetId = targetInfos.find((t) => t.type === "page").targetId;
        }
        const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
        const call = (method, params) => this.send(method, params, sessionId);
        await call("Page.enable");
        await call("Runtime.enable");
        return {
            call,
            evaluate: async (expression) => {
                const r = await call("Runtime.evaluate",
                    { expression, returnByValue: true, awaitPromise: true });
                if (r.exceptionDetails) throw new Error(r.exceptionDetails.text + " " + expression);
                return r.result.value;
            },
            key: async (key, code, keyCode, holdMs) => {
                const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
                await call("Input.dispatchKeyEvent", { type: "keyDown", ...base });
                await new Promise((r) => setTimeout(r, holdMs || 120));
                await call("Input.dispatchKeyEvent", { type: "keyUp", ...base });
            },
            screenshot: async (file) => {
                const { data } = await call("Page.captureScreenshot", { format: "png" });
                fs.writeFileSync(file, Buffer.from(data, "base64"));
                return data;
            },
        };
    }

    close() {
        this.child.kill();
        // Chromium may still be writing its profile as it goes.
        setTimeout(() => fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 }), 500);
    }
}

module.exports = Cdp;
