// The browser build on a phone-sized touch screen in headless Chromium: the first start with
// its consent, a new game, the inventory, the saved keys, and a reload that remembers them.
//   node tests/web/browser_test.mjs --site build/web/site --out build/web/test
// Exit status 0 when every step holds, 1 otherwise; one line a step, screenshots in --out.
import fs from 'node:fs';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {kPhoneContext, launchBrowser} from './support/chromium.mjs';
import * as game from './support/game_page.mjs';
import {serveSite} from './support/site_server.mjs';

// The HUD's inventory button and the panel it opens, as the gameplay scene names them.
const kInventoryButton = 'Button-InevDlg';
const kMainInventory = 'Panel - Inventory(Clone)';
// Frames the story panel may take to show once the HUD is up.
const kTutorialFrames = 30;

const {values: options} = parseArgs({
    options: {
        site: {type: 'string', default: 'build/web/site'},
        out: {type: 'string', default: 'build/web/test'},
    },
});
const outFolder = path.resolve(options.out);

function expectSavedKeys(prefs, expected) {
    for (const [key, value] of Object.entries(expected)) {
        if (!(key in prefs))
            throw new Error(`"${key}" is not saved; saved: ${JSON.stringify(prefs)}`);
        if (value !== undefined && prefs[key] !== value)
            throw new Error(
                `"${key}" is ${JSON.stringify(prefs[key])}, not ${JSON.stringify(value)}`);
    }
}

// The canvas covers the window, drawn at the screen's pixel ratio, and the page cannot scroll.
async function expectFullScreenCanvas(page) {
    const seen = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const root = document.documentElement;
        return {
            css: [box.width, box.height],
            window: [innerWidth, innerHeight],
            buffer: [canvas.width, canvas.height],
            ratio: devicePixelRatio,
            scroll: [root.scrollWidth, root.scrollHeight],
        };
    });
    const text = JSON.stringify(seen);
    if (seen.css[0] !== seen.window[0] || seen.css[1] !== seen.window[1])
        throw new Error(`the canvas does not fill the window: ${text}`);
    if (seen.buffer[0] !== Math.round(seen.css[0] * seen.ratio) ||
        seen.buffer[1] !== Math.round(seen.css[1] * seen.ratio))
        throw new Error(`the drawing buffer does not match the canvas at the pixel ratio: ${text}`);
    if (seen.scroll[0] > seen.window[0] || seen.scroll[1] > seen.window[1])
        throw new Error(`the page scrolls: ${text}`);
}

// Counts the steps that held, for the closing line.
let passedSteps = 0;

async function runSteps(page, site, watched) {
    let stepNumber = 0;
    let saved;
    const step = async (name, body) => {
        stepNumber++;
        const started = Date.now();
        let note;
        try {
            note = await body();
            if (watched.errors.length)
                throw new Error(watched.errors.join('; '));
            if (site.missing.length)
                throw new Error(`the page asked for missing files: ${site.missing.join(', ')}`);
            await page.screenshot({
                path: path.join(
                    outFolder,
                    `${String(stepNumber).padStart(2, '0')}-${name.replace(/\W+/g, '-')}.png`),
                timeout: game.kWaitMs,
            });
        } catch (error) {
            await page.screenshot({path: path.join(outFolder, 'failed.png'), timeout: game.kWaitMs})
                .catch(() => {});
            throw new Error(`step ${stepNumber} "${name}" failed: ${error.message}`);
        }
        passedSteps++;
        const seconds = ((Date.now() - started) / 1000).toFixed(1);
        console.log(`ok   ${stepNumber} ${name}${note ? ': ' + note : ''} (${seconds} s)`);
    };

    await step('first-run screen', async () => {
        await page.goto(site.url, {waitUntil: 'load', timeout: game.kWaitMs});
        await game.waitForScene(page, 'FirstRun', watched);
        await game.waitForPageShowingGame(page);
        await expectFullScreenCanvas(page);
    });
    await step('held upright, the turn-your-phone message takes the taps', async () => {
        await page.setViewportSize({width: kPhoneContext.viewport.height,
                                    height: kPhoneContext.viewport.width});
        const message = page.locator('#turn-device');
        await message.waitFor({state: 'visible', timeout: game.kWaitMs});
        const textSize = await message.locator('p').evaluate(
            (p) => parseFloat(getComputedStyle(p).fontSize));
        if (!(textSize >= 14))
            throw new Error(`the message's text is ${textSize} CSS px, below 14`);
        // The game lays itself out upright too: a tap where its consent button now lies must
        // not reach it.
        await game.waitForFrames(page, 2);
        const accept = await game.waitForControl(page, 'AcceptButton', watched);
        await page.touchscreen.tap(accept.x + accept.width / 2, accept.y + accept.height / 2);
        await game.waitForFrames(page, 10);
        const scene = (await game.sceneOf(page)).scene;
        const prefs = await game.prefsOf(page);
        if (scene !== 'FirstRun' || prefs.Privcy !== undefined)
            throw new Error(`the tap went through to the game: scene "${scene}", consent ` +
                            JSON.stringify(prefs.Privcy));
        await page.setViewportSize(kPhoneContext.viewport);
        await message.waitFor({state: 'hidden', timeout: game.kWaitMs});
        await game.waitForFrames(page, 2);
    });
    await step('accept the consent', async () => {
        await game.tapControl(page, 'AcceptButton', watched);
        await game.waitForScene(page, 'MainMenu', watched);
    });
    await step('new game', async () => {
        await game.tapControl(page, 'NewGameButton', watched);
        await game.waitForScene(page, 'GamePlay', watched);
        await game.waitForControl(page, kInventoryButton, watched);
    });
    await step('pass the tutorial', async () => {
        // The story panel opens with the scene's start steps, over the HUD: a few frames in.
        await game.waitForFrames(page, kTutorialFrames);
        const skip = await game.controlNow(page, 'SkipButton');
        if (!(skip && skip.active))
            return 'no story shown';
        await game.tapControl(page, 'SkipButton', watched);
        await game.waitForControl(page, 'SkipButton', watched, false);
        return 'story skipped';
    });
    await step('open the inventory', async () => {
        const before = await game.controlNow(page, kMainInventory);
        if (!before)
            throw new Error(`the scene has no "${kMainInventory}"`);
        if (before.active)
            throw new Error(`"${kMainInventory}" shows before the button is tapped`);
        await game.tapControl(page, kInventoryButton, watched);
        await game.waitForControl(page, kMainInventory, watched);
    });
    await step('saved keys', async () => {
        saved = await game.prefsOf(page);
        expectSavedKeys(saved, {Privcy: 'Yes', Mission: undefined});
    });
    await step('reload opens the main menu', async () => {
        await page.reload({waitUntil: 'load', timeout: game.kWaitMs});
        await game.waitForScene(page, 'MainMenu', watched);
        await game.waitForPageShowingGame(page);
    });
    await step('saved keys after the reload', async () => {
        const prefs = await game.prefsOf(page);
        expectSavedKeys(prefs, {Privcy: saved.Privcy, Mission: saved.Mission});
    });
}

async function main() {
    fs.mkdirSync(outFolder, {recursive: true});
    let site;
    let browser;
    let watched = {lines: []};
    try {
        site = await serveSite(options.site);
        browser = await launchBrowser();
        const context = await browser.newContext(kPhoneContext);
        const page = await context.newPage();
        watched = game.watchPage(page);
        await runSteps(page, site, watched);
        console.log(`browser test: ${passedSteps} passed, 0 failed`);
        return 0;
    } catch (error) {
        console.log(`FAIL ${error.message}`);
        console.log(`browser test: ${passedSteps} passed, 1 failed`);
        return 1;
    } finally {
        fs.writeFileSync(path.join(outFolder, 'console.log'), watched.lines.join('\n') + '\n');
        if (browser)
            await browser.close().catch(() => {});
        if (site)
            await site.close();
    }
}

process.exitCode = await main();
