// What a phone downloads for the browser build, and how long a returning player waits for the
// main menu in headless Chromium.
//   node bench/web/page_load.mjs [--site build/web/site] [--runs 3]
// Needs tests/web's packages (npm ci --prefix tests/web). Aims: under 3 MB gzip-compressed,
// the main menu under 1.2 s after navigation (the median of fresh browser starts).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';
import zlib from 'node:zlib';

import {launchWithProfile} from '../../tests/web/support/chromium.mjs';
import {kWaitMs, sceneOf, tapControl, waitForScene} from '../../tests/web/support/game_page.mjs';
import {serveSite} from '../../tests/web/support/site_server.mjs';

const kMegabyte = 1000 * 1000;
const kCompressedAimBytes = 3 * kMegabyte;
const kMainMenuAimMs = 1200;

const {values: options} = parseArgs({
    options: {
        site: {type: 'string', default: 'build/web/site'},
        runs: {type: 'string', default: '3'},
    },
});

function filesUnder(folder) {
    return fs.readdirSync(folder, {withFileTypes: true, recursive: true})
        .filter((entry) => entry.isFile())
        .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
        .sort();
}

function kilobytes(bytes) { return (bytes / 1000).toFixed(1).padStart(10) + ' kB'; }

function sizeLine(name, raw, compressed) {
    return `  ${name.padEnd(20)} ${kilobytes(raw)} ${kilobytes(compressed)}`;
}

function verdict(met) { return met ? 'met' : 'MISSED'; }

function reportSizes(siteFolder) {
    let raw = 0;
    let compressed = 0;
    console.log(`download size of ${siteFolder} (raw, gzip -9):`);
    for (const file of filesUnder(siteFolder)) {
        const bytes = fs.readFileSync(file);
        const gzipped = zlib.gzipSync(bytes, {level: 9}).length;
        raw += bytes.length;
        compressed += gzipped;
        console.log(sizeLine(path.relative(siteFolder, file), bytes.length, gzipped));
    }
    const aim = kCompressedAimBytes / kMegabyte;
    const met = verdict(compressed < kCompressedAimBytes);
    console.log(
        sizeLine('total', raw, compressed) +
        `  = ${(compressed / kMegabyte).toFixed(2)} MB compressed (aim under ${aim} MB: ${met})`);
}

// The first visit: the consent, stored in the profile for the timed visits.
async function firstVisit(profile, url) {
    const context = await launchWithProfile(profile);
    try {
        const page = context.pages()[0] || await context.newPage();
        await page.goto(url, {waitUntil: 'load', timeout: kWaitMs});
        await waitForScene(page, 'FirstRun');
        await tapControl(page, 'AcceptButton');
        await waitForScene(page, 'MainMenu');
        // The game stores its settings when the page goes away, as when a player leaves it;
        // closing the browser from here would not tell the page.
        await page.goto('about:blank');
    } finally {
        await context.close();
    }
}

// Run in the page: the milliseconds since navigation began, once the main menu is up.
function mainMenuShownAt() {
    return window.tidewild && window.tidewild.scene() === 'MainMenu' && performance.now();
}

// Milliseconds from the start of navigation to the main menu, read by the page's own clock.
async function timedVisit(profile, url) {
    const context = await launchWithProfile(profile);
    try {
        const page = context.pages()[0] || await context.newPage();
        await page.goto(url, {waitUntil: 'commit', timeout: kWaitMs});
        let reached;
        try {
            reached =
                await page.waitForFunction(mainMenuShownAt, null, {polling: 20, timeout: kWaitMs});
        } catch (error) {
            const seen = JSON.stringify(await sceneOf(page));
            throw new Error(
                `no main menu within ${kWaitMs / 1000} s (${seen}); ` +
                'was the consent of the first visit kept?');
        }
        return await reached.jsonValue();
    } finally {
        await context.close();
    }
}

async function reportMainMenuTime(siteFolder, runs) {
    const site = await serveSite(siteFolder);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tidewild-bench-'));
    try {
        await firstVisit(profile, site.url);
        const times = [];
        for (let run = 0; run < runs; run++)
            times.push(await timedVisit(profile, site.url));
        const median = [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
        console.log(
            `navigation to "MainMenu", consent stored, ${runs} fresh browser starts: ` +
            times.map((ms) => `${(ms / 1000).toFixed(2)} s`).join(', '));
        const aim = kMainMenuAimMs / 1000;
        const met = verdict(median < kMainMenuAimMs);
        console.log(`  median ${(median / 1000).toFixed(2)} s  (aim under ${aim} s: ${met})`);
    } finally {
        await site.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
}

try {
    const siteFolder = path.resolve(options.site);
    reportSizes(siteFolder);
    await reportMainMenuTime(siteFolder, Math.max(1, Number(options.runs) || 3));
} catch (error) {
    console.log(`page_load: ${error.message}`);
    process.exitCode = 1;
}
