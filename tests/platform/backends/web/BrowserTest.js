// The web player in headless Chromium, driven over the DevTools protocol: the title shows (a
// screenshot that is not flat, and the page reports the title screen with the web disclaimer),
// Quit leaves the page open, keys start a Warden run that plays ten seconds and leaves it to the
// results, and after a reload the records show one more run (kept in IndexedDB). Screenshots go
// to the artefact folder. Usage: node BrowserTest.js PAGE_FOLDER ARTEFACT_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const Cdp = require("./Cdp.js");
const serve = require("./serve.js");

const [pageFolder, artefacts] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const keyCodes = { Enter: 13, Escape: 27, ArrowDown: 40, ArrowUp: 38, KeyW: 87, KeyA: 65, KeyS: 83, KeyD: 68 };
const disclaimer = "The browser build keeps its save in this browser only.";

function check(condition, what) {
    if (!condition) throw new Error("failed: " + what);
    console.log("ok: " + what);
}

async function main() {
    fs.mkdirSync(artefacts, { recursive: true });
    const server = await serve(pageFolder, 0);
    const url = "http://127.0.0.1:" + server.address().port + "/orvo.html";
    const browser = Cdp.launch(1280, 720);
    try {
        const page = await browser.openPage();
        const report = () => page.evaluate(
            "(function () { try { return Module.orvoPage.report(); } catch (e) { return { screen: '', texts: [] }; } })()");
        const press = async (...keys) => {
            for (const k of keys) {
                await page.key(k.startsWith("Key") ? k.slice(3).toLowerCase() : k, k, keyCodes[k]);
                await sleep(450);
            }
        };
        const waitFor = async (screen, seconds) => {
            for (let i = 0; i < seconds * 10; ++i) {
                if ((await report()).screen === screen) return true;
                await sleep(100);
            }
            return false;
        };
        // Distinct colours of a screenshot, counted by the page itself from the PNG.
        const colours = (png) => page.evaluate(`new Promise((done) => {
            const image = new Image();
            image.onload = () => {
                const c = document.createElement("canvas");
                c.width = image.width; c.height = image.height;
                const g = c.getContext("2d"); g.drawImage(image, 0, 0);
                const d = g.getImageData(0, 0, c.width, c.height).data, seen = new Set();
                for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
                done(seen.size);
            };
            image.src = "data:image/png;base64,${png}";
        })`);
        const records = async () => {
            await press("ArrowDown", "ArrowDown", "Enter");
            check(await waitFor("Records", 5), "the records screen opens from the title");
            const texts = (await report()).texts;
            // Each tile shows its value above its label.
            const at = texts.findIndex((t) => /^runs/i.test(t.replace(/<[^>]*>/g, "").trim()));
            const runs = at > 0 ? Number(texts[at - 1]) : NaN;
            console.log("records: " + JSON.stringify(texts));
            await press("Escape", "Enter");
            check(await waitFor("TitleScreen", 5), "back from the records to the title");
            return runs;
        };

        const started = Date.now();
        await page.call("Page.navigate", { url });
        check(await waitFor("TitleScreen", 30), "the page reports the title screen");
        const toTitle = Date.now() - started;
        console.log("figure: page load to title " + toTitle + " ms");
        await sleep(500);
        const title = await page.screenshot(path.join(artefacts, "title.png"));
        check((await colours(title)) > 50, "the title screenshot is not flat");
        check((await report()).texts.includes(disclaimer), "the web disclaimer shows");
        await sleep(2500);  // changed preferences reach the file within two seconds
        const prefs = await page.evaluate(`(function () {
            try { return Module.FS.readFile("/persistent/config/orvo/preferences.txt", { encoding: "utf8" }); }
            catch (e) { return ""; } })()`);
        check(/\nfloat\tMasterVol\t0\.5\n/.test(prefs), "the first start takes the web player's master volume of one half");

        const runsBefore = await records();
        check(Number.isInteger(runsBefore), "the records show a number of runs");

        await press("ArrowDown", "ArrowUp", "Enter");
        check(await waitFor("CSS", 5), "Play opens the character selection");
        await press("ArrowDown", "ArrowDown", "Enter");
        check(await waitFor("Gameplay", 10), "the Warden's Select starts a run");
        const frameStart = await page.evaluate("performance.now()");
        await page.evaluate("Module.orvoPage.frames = 0, (function count() { Module.orvoPage.frames++; requestAnimationFrame(count); })(), 0");
        // Ten seconds of the run's clock, walking about; an upgrade offered on the way is taken
        // (the clock waits while the choice is open).
        const clockOf = (r) => r.texts.find((t) => /^\d\d:\d\d$/.test(t)) || "";
        const offered = (r) => r.texts.some((t) => /^LEVEL UP - choose/.test(t));
        let inRun = await report();
        const walk = ["KeyW", "KeyD", "KeyS", "KeyA"];
        for (let i = 0; i < 30 && !(clockOf(inRun) >= "00:10" && !offered(inRun)); ++i) {
            if (offered(inRun)) {
                await press("ArrowDown", "Enter");
            } else {
                const k = walk[i % walk.length];
                await page.key(k.slice(3).toLowerCase(), k, keyCodes[k], 1000);
            }
            inRun = await report();
        }
        const frames = await page.evaluate("Module.orvoPage.frames");
        const elapsed = (await page.evaluate("performance.now()")) - frameStart;
        console.log("figure: " + (frames / (elapsed / 1000)).toFixed(1) + " frames per second in the run");
        await page.screenshot(path.join(artefacts, "run.png"));
        const clock = clockOf(inRun);
        check(inRun.screen === "Gameplay" && clock >= "00:10",
            "the run plays ten seconds (clock " + clock + ", " + JSON.stringify(inRun.texts) + ")");

        // Pause, ask to leave, confirm; each step waits for what it opens (an upgrade offered on
        // the way is taken first).
        const shows = async (pattern) => (await report()).texts.some((t) => pattern.test(t));
        for (let i = 0; i < 5 && !(await shows(/^PAUSED$/)); ++i) {
            if (offered(await report())) {
                await press("ArrowDown", "Enter");
            } else {
                await press("Escape");
            }
            await sleep(300);
        }
        for (let i = 0; i < 3 && !(await shows(/^Leave this run\?/)); ++i) {
            await press("ArrowDown", "ArrowDown", "ArrowDown", "Enter");
            await sleep(300);
        }
        await press("ArrowDown", "Enter");
        const left = await waitFor("Results", 10);
        if (!left) console.log("in the run: " + JSON.stringify((await report()).texts));
        check(left, "leaving the run shows the results");
        await page.screenshot(path.join(artefacts, "results.png"));
        for (let i = 0; i < 50 && !(await page.evaluate("Module.orvoPage.synced || 0")); ++i) await sleep(100);

        await page.call("Page.reload", {});
        await sleep(500);
        check(await waitFor("TitleScreen", 30), "the title shows again after a reload");
        const runsAfter = await records();
        check(runsAfter === runsBefore + 1, "the records show one more run after the reload (" + runsBefore + " -> " + runsAfter + ")");
        await page.screenshot(path.join(artefacts, "after-reload.png"));

        // Back selects Quit; pressing it does nothing in the web player.
        await press("Escape", "Enter");
        await sleep(1000);
        check((await report()).screen === "TitleScreen", "Quit leaves the page open on the title");

        // A gamepad through the browser's Gamepad API (a standard-mapping pad the page is given):
        // the d-pad moves the selection and A presses Play.
        const padPage = await browser.openPage(true);
        await padPage.call("Page.addScriptToEvaluateOnNewDocument", { source: `
            window.orvoPad = { id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: true,
                mapping: "standard", timestamp: 1, axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
            navigator.getGamepads = () => [window.orvoPad, null, null, null];
            window.orvoPress = (button, down) => {
                window.orvoPad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
                window.orvoPad.timestamp++;
            };
            addEventListener("load", () => {
                const e = new Event("gamepadconnected");
                e.gamepad = window.orvoPad;
                dispatchEvent(e);
            });` });
        await padPage.call("Page.navigate", { url });
        const padScreen = () => padPage.evaluate(
            "(function () { try { return Module.orvoPage.report().screen; } catch (e) { return ''; } })()");
        for (let i = 0; i < 300 && (await padScreen()) !== "TitleScreen"; ++i) await sleep(100);
        const tap = async (button) => {
            await padPage.evaluate("orvoPress(" + button + ", true)");
            await sleep(200);
            await padPage.evaluate("orvoPress(" + button + ", false)");
            await sleep(400);
        };
        await sleep(500);
        await tap(13);  // d-pad down: a selection appears
        await tap(12);  // d-pad up: Play
        await tap(0);   // A
        let padReached = "";
        for (let i = 0; i < 50 && padReached !== "CSS"; ++i) {
            padReached = await padScreen();
            await sleep(100);
        }
        check(padReached === "CSS", "a gamepad's d-pad and A open the character selection");
    } finally {
        browser.close();
        server.close();
    }
}

main().then(() => console.log("browser test passed"), (e) => {
    console.error(e.message || e);
    process.exit(1);
});
