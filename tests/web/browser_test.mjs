// The browser build on a phone-sized touch screen in headless Chromium: the first start with
// its consent, a new game, the inventory, the saved keys, and a reload that remembers them.
//   node tests/web/browser_test.mjs --site build/web/site --out build/web/test
// Exit status 0 when every step holds, 1 otherwise; one line a step, screenshots in --out.
import fs from 'node:fs';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {kPhoneContext, launchBrowser} from './support/chromium.mjs';
import * as game from './support/game_page.mjs';
import * as colours from './support/screen_colours.mjs';
import {serveSite} from './support/site_server.mjs';
import {faceTowards, nearestOf, walkTo} from './support/touch_play.mjs';

// The HUD's inventory button and the panel it opens, as the gameplay scene names them.
const kInventoryButton = 'Button-InevDlg';
const kMainInventory = 'Panel - Inventory(Clone)';
// Frames the story panel may take to show once the HUD is up.
const kTutorialFrames = 30;
// Where the page keeps the settings, and what the stone axe takes: 5 wood, 3 stone, 2 fibre.
const kPrefsItem = 'tidewild.prefs';
const kAxeMaterials =
    '{"Items":[{"itemID":45,"itemValue":5},{"itemID":43,"itemValue":3},{"itemID":38,"itemValue":2}]}';
const kWoodId = 45;
// Close enough to swing at a trunk, as a player stands; swings a tree may take to give wood.
const kSwingReach = 1.6;
const kSwingsAllowed = 12;
// The first-run screen's picked faces: the chosen text size, the chosen character, the button
// that agrees. Each shows the wooden face.
const kPickedFaces = ['TextSize/Size100', 'Gender/Male', 'AcceptButton'];
// Where the trunk of the tree just struck stands in the third-person view, as shares of the
// screen's width and height (left, top, width, height): straight ahead, above the castaway.
const kTrunkAhead = [0.48, 0.44, 0.04, 0.1];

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

// The game draws at most this many pixels a point however dense the screen (kMostPixelRatio in
// platform/web/WebCanvas.cpp): a phone's third pixel would cost more than it shows.
const kMostPixelRatio = 2;

// The canvas covers the window, drawn at the screen's pixel ratio (up to the most the game draws
// at), and the page cannot scroll.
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
    const drawn = Math.min(seen.ratio, kMostPixelRatio);
    if (seen.buffer[0] !== Math.round(seen.css[0] * drawn) ||
        seen.buffer[1] !== Math.round(seen.css[1] * drawn))
        throw new Error(`the drawing buffer does not match the canvas at the pixel ratio: ${text}`);
    if (seen.scroll[0] > seen.window[0] || seen.scroll[1] > seen.window[1])
        throw new Error(`the page scrolls: ${text}`);
}

// The units of an item in the saved main inventory.
function savedUnits(prefs, itemId) {
    const items = prefs.DataInventory ? JSON.parse(prefs.DataInventory).Items || [] : [];
    return items.filter((i) => i.itemID === itemId).reduce((sum, i) => sum + i.itemValue, 0);
}

async function skipStory(page, watched) {
    await game.waitForFrames(page, kTutorialFrames);
    const skip = await game.controlNow(page, 'SkipButton');
    if (!(skip && skip.active))
        return 'no story shown';
    await game.tapControl(page, 'SkipButton', watched);
    await game.waitForControl(page, 'SkipButton', watched, false);
    return 'story skipped';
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
    await step('the picked faces are wooden', async () => {
        const faces = [];
        for (const face of kPickedFaces)
            faces.push([face, colours.inset(await game.waitForControl(page, face, watched), 0.7)]);
        const screen = await colours.screenOf(page);
        const shares = [];
        for (const [face, region] of faces) {
            colours.expectShare(screen, `"${face}"`, region, 'flatYellow', 0, 0.02);
            shares.push(colours.expectShare(screen, `"${face}"`, region, 'wood', 0.6, 1));
        }
        return `wood ${shares.map(colours.percent).join(', ')}`;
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
        return skipStory(page, watched);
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
    await step('plays offline after the first visit, and after a reload', async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.context().setOffline(true);
        try {
            for (let visit = 0; visit < 2; ++visit) {
                await page.reload({waitUntil: 'load', timeout: game.kWaitMs});
                await game.waitForScene(page, 'MainMenu', watched);
                await game.waitForPageShowingGame(page);
            }
            expectSavedKeys(await game.prefsOf(page), {Privcy: saved.Privcy});
        } finally {
            await page.context().setOffline(false);
        }
    });
    await step('the materials of an axe in the saved game', async () => {
        // Set-up, as a script's `pref set`: the next load finds them in the saved inventory.
        await page.addInitScript(([item, inventory]) => {
            if (sessionStorage.getItem('tidewild.test.materials'))
                return;
            sessionStorage.setItem('tidewild.test.materials', 'set');
            const prefs = JSON.parse(localStorage.getItem(item) || '{}');
            prefs.DataInventory = {string: inventory};
            localStorage.setItem(item, JSON.stringify(prefs));
        }, [kPrefsItem, kAxeMaterials]);
        await page.reload({waitUntil: 'load', timeout: game.kWaitMs});
        await game.waitForScene(page, 'MainMenu', watched);
        await game.waitForPageShowingGame(page);
    });
    await step('continue the game by touch', async () => {
        await game.tapControl(page, 'ContinueButton', watched);
        await game.waitForScene(page, 'GamePlay', watched);
        await game.waitForControl(page, kInventoryButton, watched);
        return skipStory(page, watched);
    });
    await step('craft the stone axe by touch', async () => {
        await game.tapControl(page, 'CraftingButton', watched);
        await game.tapControl(page, 'RecipeAxe', watched);
        await game.waitForControl(page, 'PageAxe', watched);
        await game.tapControl(page, 'CraftItemButton', watched);
        for (let frame = 0; frame < 600 && (await game.prefsOf(page)).AxeHave !== 'Yes'; ++frame)
            await game.waitForFrames(page, 1);
        expectSavedKeys(await game.prefsOf(page), {AxeHave: 'Yes'});
        await game.tapControl(page, 'CloseCraft', watched);
        await game.waitForControl(page, 'CraftDlg', watched, false);
    });
    await step('take the axe in hand by tapping its button', async () => {
        // The fresh axe is in hand already: bare hands first, then the axe again.
        await game.tapControl(page, 'ToolButtons/HandsButton', watched);
        await game.waitForControl(page, 'ToolButtons/HandsButton/Highlight', watched);
        await game.tapControl(page, 'ToolButtons/AxeButton', watched);
        await game.waitForControl(page, 'ToolButtons/AxeButton/Highlight', watched);
    });
    await step('strike a tree with the fire control until wood arrives', async () => {
        const cdp = await page.context().newCDPSession(page);
        const tree = await nearestOf(page, 'Env/Trees');
        await walkTo(page, cdp, tree, kSwingReach);
        await faceTowards(page, cdp, tree);
        const before = savedUnits(await game.prefsOf(page), kWoodId);
        for (let swing = 1; swing <= kSwingsAllowed; ++swing) {
            await game.tapControl(page, 'Button-Fire', watched);
            await game.waitForFrames(page, 40);
            const wood = savedUnits(await game.prefsOf(page), kWoodId);
            if (wood > before)
                return `${tree}: ${wood - before} wood after ${swing} swings`;
        }
        throw new Error(`no wood arrived from ${tree} after ${kSwingsAllowed} swings`);
    });
    await step('the trunk ahead is bark, and nothing is flat green', async () => {
        const screen = await colours.screenOf(page);
        const view = colours.partOf(screen, [0, 0, 1, 1]);
        colours.expectShare(screen, 'the view', view, 'pureGreen', 0, 0.001);
        const trunk = colours.partOf(screen, kTrunkAhead);
        const bark = colours.expectShare(screen, 'the trunk ahead', trunk, 'bark', 0.5, 1);
        return `bark ${colours.percent(bark)}`;
    });
    await saveFileSteps(page, step, watched);
}

// The menu's save file dialog: the save exported as a download, a damaged file refused through
// the file picker with the save untouched, a changed copy of the export imported, and the import
// kept across a reload with the good saves in local storage.
async function saveFileSteps(page, step, watched) {
    const kImportedMission = 17;
    let exported;
    const messageOf = async () => (await game.controlNow(page, 'SaveFileDlg/Message')).text;
    const waitForMessage = async (start) => {
        for (let frame = 0; frame < 600; ++frame) {
            const text = await messageOf();
            if (text && text.startsWith(start))
                return text;
            await game.waitForFrames(page, 1);
        }
        throw new Error(`the dialog says "${await messageOf()}", not "${start}…"`);
    };
    const pickFile = async (name, text) => {
        await game.tapControl(page, 'SaveFileDlg/PickButton', watched);
        const chooser = page.waitForEvent('filechooser', {timeout: game.kWaitMs});
        await game.tapControl(page, 'SaveConfirmDlg/YesButton', watched);
        await (await chooser).setFiles(
            {name: name, mimeType: 'application/json', buffer: Buffer.from(text)});
    };
    await step('export the save from the menu as a download', async () => {
        await page.reload({waitUntil: 'load', timeout: game.kWaitMs});
        await game.waitForScene(page, 'MainMenu', watched);
        await game.tapControl(page, 'SettingsButton', watched);
        await game.tapControl(page, 'SaveFileButton', watched);
        const download = page.waitForEvent('download', {timeout: game.kWaitMs});
        await game.tapControl(page, 'ExportButton', watched);
        const file = await download;
        exported = JSON.parse(fs.readFileSync(await file.path(), 'utf8'));
        const saved = await game.prefsOf(page);
        if (exported['tidewild-save'] !== 1 || !exported.values.Mission ||
            exported.values.Mission.int !== saved.Mission)
            throw new Error(`the download is not the save: ${JSON.stringify(exported)}`);
        await waitForMessage('Saved to ' + file.suggestedFilename());
        return file.suggestedFilename();
    });
    await step('a damaged file is refused, the save untouched', async () => {
        const before = await game.prefsOf(page);
        await pickFile('damaged.json', '{"tidewild-save": 1, "values": {"Mission"');
        await waitForMessage('Not imported: the file is damaged');
        const after = await game.prefsOf(page);
        if (JSON.stringify(after) !== JSON.stringify(before))
            throw new Error(`the save changed: ${JSON.stringify(after)}`);
    });
    await step('import a changed copy of the export through the file picker', async () => {
        const changed = structuredClone(exported);
        changed.values.Mission = {int: kImportedMission};
        await pickFile('changed.json', JSON.stringify(changed));
        await waitForMessage('Save imported');
        expectSavedKeys(await game.prefsOf(page), {Mission: kImportedMission});
    });
    await step('the imported save and the good saves outlast a reload', async () => {
        await page.reload({waitUntil: 'load', timeout: game.kWaitMs});
        await game.waitForScene(page, 'MainMenu', watched);
        expectSavedKeys(await game.prefsOf(page), {Mission: kImportedMission});
        const good = await page.evaluate((item) => localStorage.getItem(item + '.good-1'),
                                         kPrefsItem);
        // This start kept the imported save as the newest good one.
        const kept = good && JSON.parse(good);
        if (!kept || !kept.kept || kept.values.Mission.int !== kImportedMission)
            throw new Error(`the newest good save in local storage is not the import: ${good}`);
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
