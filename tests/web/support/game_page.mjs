// The game in a page, seen through the page's window.tidewild hooks: the active scene, the
// screen rectangles of named objects, the saved keys; and taps by touch, as a player's finger.

// Software WebGL is slow: every wait gets a minute.
export const kWaitMs = 60000;
const kPollMs = 100;

// What the page said on its console and what it threw, kept for the failure messages and the log.
export function watchPage(page) {
    const watched = {errors: [], lines: []};
    page.on('console', (message) => {
        const line = `[${message.type()}] ${message.text()}`;
        watched.lines.push(line);
        if (message.type() === 'error')
            watched.errors.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => {
        watched.lines.push(`[pageerror] ${error.message}`);
        watched.errors.push(`page error: ${error.message}`);
    });
    page.on('crash', () => watched.errors.push('page crashed'));
    return watched;
}

// Runs fn in the page through the hooks; {missing: true} before the hooks are there, and
// {failed: text} when the call threw (a navigation under way, an aborted runtime).
async function inPage(page, fn, argument) {
    try {
        return await page.evaluate(fn, argument);
    } catch (error) {
        return {failed: error.message.split('\n')[0]};
    }
}

export function sceneOf(page) {
    return inPage(page, () => window.tidewild ? {scene: window.tidewild.scene()} : {missing: true});
}

export function controlOf(page, objectPath) {
    return inPage(
        page, (p) => window.tidewild ? {control: window.tidewild.control(p)} : {missing: true},
        objectPath);
}

export async function prefsOf(page) {
    const result = await inPage(
        page, () => window.tidewild ? {prefs: window.tidewild.prefs()} : {missing: true});
    if (!result.prefs)
        throw new Error(`cannot read the saved keys: ${describe(result)}`);
    return result.prefs;
}

function describe(result) {
    if (result.missing)
        return 'the page has no window.tidewild hooks yet';
    if (result.failed)
        return `the hook threw: ${result.failed}`;
    if ('scene' in result)
        return `the scene is "${result.scene}"`;
    if ('control' in result)
        return result.control ? `it is ${JSON.stringify(result.control)}` :
                                'no object has that path';
    return JSON.stringify(result);
}

// Polls probe() until done(result) holds; fails after kWaitMs with what was seen last.
async function waitUntil(what, probe, done, watched) {
    const deadline = Date.now() + kWaitMs;
    let last;
    for (;;) {
        last = await probe();
        if (done(last))
            return last;
        if (watched && watched.errors.length)
            throw new Error(`${what}: stopped by ${watched.errors[0]}`);
        if (Date.now() > deadline)
            throw new Error(
                `${what}: not within ${kWaitMs / 1000} s; last seen: ${describe(last)}`);
        await new Promise((resolve) => setTimeout(resolve, kPollMs));
    }
}

export function waitForScene(page, name, watched) {
    return waitUntil(
        `waiting for scene "${name}"`, () => sceneOf(page), (r) => r.scene === name, watched);
}

// Resolves to the object's rectangle once it is shown (active=true) or hidden (active=false).
export async function waitForControl(page, objectPath, watched, active = true) {
    const result = await waitUntil(
        `waiting for "${objectPath}" to be ${active ? 'shown' : 'hidden'}`,
        () => controlOf(page, objectPath),
        (r) => r.control !== undefined && (r.control ? r.control.active === active : !active),
        watched);
    return result.control;
}

// The control's state now, without waiting: null when there is no such object.
export async function controlNow(page, objectPath) {
    const result = await controlOf(page, objectPath);
    if (result.control === undefined)
        throw new Error(`reading "${objectPath}": ${describe(result)}`);
    return result.control;
}

// A finger's tap at the centre of a shown control.
export async function tapControl(page, objectPath, watched) {
    const rect = await waitForControl(page, objectPath, watched);
    if (!(rect.width > 0 && rect.height > 0))
        throw new Error(
            `tapping "${objectPath}": it has no screen rectangle: ${JSON.stringify(rect)}`);
    const canvas = await page.locator('#canvas').boundingBox();
    if (!canvas)
        throw new Error(`tapping "${objectPath}": the canvas is not on screen`);
    await page.touchscreen.tap(
        canvas.x + rect.x + rect.width / 2, canvas.y + rect.y + rect.height / 2);
}

// The page's loading bar has gone, which it does after the game's first drawn frame, and no
// message stands in for the game.
export async function waitForPageShowingGame(page) {
    const message = page.locator('#message');
    if (await message.isVisible())
        throw new Error(`the page shows its message: ${await message.innerText()}`);
    try {
        await page.locator('#loading').waitFor({state: 'hidden', timeout: kWaitMs});
    } catch (error) {
        throw new Error(
            `the loading bar still shows after ${kWaitMs / 1000} s: ` +
            `"${await page.locator('#loading-text').innerText()}"`);
    }
}

// Lets the page draw that many animation frames, the game's own frame clock (at most kWaitMs).
export async function waitForFrames(page, count) {
    await page.evaluate(
        ([frames, limitMs]) => new Promise((resolve) => {
            let left = frames;
            const next = () => --left <= 0 ? resolve() : requestAnimationFrame(next);
            requestAnimationFrame(next);
            setTimeout(resolve, limitMs);
        }),
        [count, kWaitMs]);
}
