// Figures of the web player in headless Chromium (software WebGL, as the browser test uses): time
// from page load to the title, and the frame time of the busy moment (?busy=501 in a run: the
// crowd of DesktopBusyFrameBench), from the browser's frame intervals once the crowd is in.
// Measured and printed, never asserted. Usage: node bench/web/BusyFrame.js build-web/web
"use strict";
const Cdp = require("../../tests/platform/backends/web/Cdp.js");
const serve = require("../../tests/platform/backends/web/serve.js");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
    const server = await serve(process.argv[2] || "build-web/web", 0);
    const base = "http://127.0.0.1:" + server.address().port + "/orvo.html";
    const browser = Cdp.launch(1280, 720);
    try {
        const page = await browser.openPage();
        const screen = () => page.evaluate(
            "(function () { try { return Module.orvoPage.report().screen; } catch (e) { return ''; } })()");
        const started = Date.now();
        await page.call("Page.navigate", { url: base });
        while ((await screen()) !== "TitleScreen" && Date.now() - started < 30000) await sleep(50);
        console.log("page load to title: " + (Date.now() - started) + " ms");

        await page.call("Page.navigate", { url: base + "?play=1&character=0&seed=5&busy=501" });
        while ((await screen()) !== "Gameplay") await sleep(100);
        await sleep(8000);  // the crowd gathers and the boss arrives
        const intervals = await page.evaluate(`new Promise((done) => {
            const times = [];
            const step = (t) => { times.push(t); if (times.length < 301) requestAnimationFrame(step); else done(times); };
            requestAnimationFrame(step);
        })`);
        const gaps = intervals.slice(1).map((t, i) => t - intervals[i]).sort((a, b) => a - b);
        const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
        console.log("busy moment frame: mean " + mean.toFixed(1) + " ms, median " +
            gaps[gaps.length >> 1].toFixed(1) + " ms, p90 " + gaps[Math.floor(gaps.length * 0.9)].toFixed(1) + " ms");
    } finally {
        browser.close();
        server.close();
    }
}
main().catch((e) => { console.error(e); process.exit(1); });
