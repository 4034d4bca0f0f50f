// The web player when the browser lets it down, in headless Chromium: without WebGL 2 the page
// says so instead of showing a blank canvas; without IndexedDB (private windows) the game runs
// and says once that progress will not be kept; when the game's data cannot be fetched the page
// says what failed; a damaged save in IndexedDB is kept aside and the game starts on a fresh
// record, as on the desktop. Screenshots go to the artefact folder.
// Usage: node BrowserFaultsTest.js PAGE_FOLDER ARTEFACT_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const Cdp = require("./Cdp.js");
const serve = require("./serve.js");

const [pageFolder, artefacts] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function check(condition, what) {
    if (!condition) throw new Error("failed: " + what);
    console.log("ok: " + what);
}

// Each fault in a tab of its own: `prepare` runs on the session before the page loads.
const faults = [
    {
        name: "no-webgl2",
        prepare: (page) => page.call("Page.addScriptToEvaluateOnNewDocument", { source: `
            const plain = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
                return kind === "webgl2" ? null : plain.call(this, kind, ...rest);
            };` }),
        message: /needs WebGL 2/,
        title: false,
    },
    {
        name: "no-indexeddb",
        prepare: (page) => page.call("Page.addScriptToEvaluateOnNewDocument",
            { source: "Object.defineProperty(window, 'indexedDB', { get: () => undefined });" }),
        message: /progress will not be kept/,
        title: true,
    },
    {
        name: "data-not-fetched",
        prepare: async (page) => {
            await page.call("Network.enable");
            await page.call("Network.setBlockedURLs", { urls: ["*orvo.data"] });
        },
        message: /could not be loaded: .*orvo\.data/,
        title: false,
    },
];

async function main() {
    fs.mkdirSync(artefacts, { recursive: true });
    const server = await serve(pageFolder, 0);
    const url = "http://127.0.0.1:" + server.address().port + "/orvo.html";
    const browser = Cdp.launch(1280, 720);
    try {
        for (const fault of faults) {
            const page = await browser.openPage(true);
            await fault.prepare(page);
            await page.call("Page.navigate", { url });
            let seen = { message: "", screen: "" };
            for (let i = 0; i < 100; ++i) {
                await sleep(100);
                seen = await page.evaluate(`(function () {
                    const box = document.getElementById("message");
                    let screen = "";
                    try { screen = Module.orvoPage.report().screen; } catch (e) {}
                    return { message: box && !box.hidden ? box.textContent : "", screen };
                })()`);
                if (fault.message.test(seen.message) && (!fault.title || seen.screen === "TitleScreen")) break;
            }
            await page.screenshot(path.join(artefacts, fault.name + ".png"));
            check(fault.message.test(seen.message), fault.name + ": the page says " + JSON.stringify(seen.message));
            check((seen.screen === "TitleScreen") === fault.title,
                fault.name + (fault.title ? ": the game still reaches the title" : ": the game does not start"));
        }

        // A damaged save: written into the IndexedDB folder, then the page reloaded.
        const page = await browser.openPage(true);
        const title = async () => {
            for (let i = 0; i < 300; ++i) {
                const screen = await page.evaluate(
                    "(function () { try { return Module.orvoPage.report().screen; } catch (e) { return ''; } })()");
                if (screen === "TitleScreen") return true;
                await sleep(100);
            }
            return false;
        };
        await page.call("Page.navigate", { url });
        check(await title(), "damaged-save: the title shows before the save is damaged");
        const save = "/persistent/data/orvo/Orvo1.save";
        await page.evaluate(`(function () {
            Module.FS.writeFile("${save}", new Uint8Array([0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 7, 7, 7]));
            Module.orvoPage.synced = 0;
            Module.orvoSyncStorage();
        })()`);
        for (let i = 0; i < 50 && !(await page.evaluate("Module.orvoPage.synced || 0")); ++i) await sleep(100);
        const logged = browser.console.length;
        await page.call("Page.reload", {});
        await sleep(300);
        check(await title(), "damaged-save: the game starts on a fresh record");
        const kept = await page.evaluate(
            `Module.FS.analyzePath("${save}.unreadable").exists && Module.FS.readFile("${save}.unreadable").length === 16`);
        check(kept, "damaged-save: the unreadable bytes are kept aside");
        check(browser.console.slice(logged).some((line) => /^warning: save file/.test(line)),
            "damaged-save: a log line says why the save was not read");
        await page.screenshot(path.join(artefacts, "damaged-save.png"));
    } finally {
        browser.close();
        server.close();
    }
}

main().then(() => console.log("browser fault test passed"), (e) => {
    console.error(e.message || e);
    process.exit(1);
});
