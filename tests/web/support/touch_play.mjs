// A thumb on the world: the stick held on the screen's left half and look drags on its right
// half, sent as the phone's own touch events, steering the player towards an object of the
// island. Only what a player's fingers do reaches the game; the page's hooks only tell where
// things are.
import {kWaitMs, waitForFrames} from './game_page.mjs';

// Touch ids of the two thumbs.
const kStickFinger = 0;
const kLookFinger = 1;
// A look drag first moves this far to learn how far a point turns the player.
const kProbeDragPx = 40;
// Close enough to face: a tree trunk stays under the aim at this error.
const kFacingToleranceDeg = 4;
// How far the stick is pushed from where the thumb came down, a full push.
const kStickPushPx = 60;

function inPage(page, body, arg) {
    return page.evaluate(body, arg);
}

export function placeOf(page, path) {
    return inPage(page, (p) => window.tidewild.place(p), path);
}

// A point of one half of the canvas no widget covers, where a touch reaches the player kit.
export async function freeSpot(page, rightHalf) {
    return inPage(page, (right) => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        const left = right ? box.width / 2 : 0;
        for (let row = 1; row < 12; ++row)
            for (let column = 1; column < 12; ++column) {
                const x = left + (box.width / 2) * column / 12;
                const y = box.height * row / 12;
                if (window.tidewild.widgetAt(x, y) === '')
                    return {x: box.x + x, y: box.y + y};
            }
        return null;
    }, rightHalf);
}

async function touch(cdp, type, points) {
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
}

function wrapDegrees(d) {
    d %= 360;
    return d > 180 ? d - 360 : (d <= -180 ? d + 360 : d);
}

// The heading that looks from the player towards `target` (both places from the hooks).
function headingTowards(player, target) {
    return Math.atan2(target.x - player.x, target.z - player.z) * 180 / Math.PI;
}

// One look drag of `dx` CSS pixels across the right half, over a few frames.
async function dragLook(page, cdp, dx) {
    const start = await freeSpot(page, true);
    if (!start)
        throw new Error('no spot of the right half is free for a look drag');
    await touch(cdp, 'touchStart', [{x: start.x, y: start.y, id: kLookFinger}]);
    await waitForFrames(page, 1);
    const steps = Math.max(1, Math.ceil(Math.abs(dx) / 20));
    for (let i = 1; i <= steps; ++i) {
        await touch(cdp, 'touchMove', [{x: start.x + dx * i / steps, y: start.y, id: kLookFinger}]);
        await waitForFrames(page, 1);
    }
    await touch(cdp, 'touchEnd', []);
    await waitForFrames(page, 1);
}

// Turns the player until it faces `targetPath`, learning from a first drag how many degrees a
// pixel turns, as a player does with a new game.
export async function faceTowards(page, cdp, targetPath) {
    let degreesPerPx = null;
    for (let attempt = 0; attempt < 6; ++attempt) {
        const player = await placeOf(page, 'Player');
        const target = await placeOf(page, targetPath);
        if (!player || !target)
            throw new Error(`cannot see where the player and "${targetPath}" are`);
        const off = wrapDegrees(headingTowards(player, target) - player.heading);
        if (Math.abs(off) <= kFacingToleranceDeg)
            return;
        const dx = degreesPerPx ? off / degreesPerPx : Math.sign(off) * kProbeDragPx;
        await dragLook(page, cdp, dx);
        const turned = wrapDegrees((await placeOf(page, 'Player')).heading - player.heading);
        if (Math.abs(turned) > 0.1)
            degreesPerPx = turned / dx;
    }
    throw new Error(`the player does not come round to face "${targetPath}"`);
}

function levelDistance(a, b) {
    return Math.hypot(a.x - b.x, a.z - b.z);
}

// Faces `targetPath`, holds the stick forward, and faces it again every moment on the way, until
// the player stands within `reach` of it.
export async function walkTo(page, cdp, targetPath, reach) {
    const deadline = Date.now() + kWaitMs;
    for (;;) {
        const player = await placeOf(page, 'Player');
        const target = await placeOf(page, targetPath);
        if (levelDistance(player, target) <= reach)
            return;
        if (Date.now() > deadline)
            throw new Error(`the player did not reach "${targetPath}" (still ` +
                            `${levelDistance(player, target).toFixed(1)} m away)`);
        await faceTowards(page, cdp, targetPath);
        const start = await freeSpot(page, false);
        if (!start)
            throw new Error('no spot of the left half is free for the stick');
        await touch(cdp, 'touchStart', [{x: start.x, y: start.y, id: kStickFinger}]);
        await waitForFrames(page, 1);
        await touch(cdp, 'touchMove', [{x: start.x, y: start.y - kStickPushPx, id: kStickFinger}]);
        for (let frame = 0; frame < 20; ++frame) {
            await waitForFrames(page, 1);
            const now = await placeOf(page, 'Player');
            if (levelDistance(now, target) <= reach)
                break;
        }
        await touch(cdp, 'touchEnd', []);
        await waitForFrames(page, 1);
    }
}

// The object of `group` ("Env/Trees") nearest the player, by its path.
export async function nearestOf(page, group) {
    const player = await placeOf(page, 'Player');
    let best = null;
    for (let i = 0; ; ++i) {
        const place = await placeOf(page, `${group}/#${i}`);
        if (!place)
            break;
        const distance = levelDistance(player, place);
        if (!best || distance < best.distance)
            best = {path: `${group}/#${i}`, distance};
    }
    if (!best)
        throw new Error(`"${group}" holds nothing`);
    return best.path;
}
