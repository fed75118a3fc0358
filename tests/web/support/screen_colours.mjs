// What the page shows, by colour: a screenshot read back into pixels, and the share of a
// region's pixels in a class of colours. Shares over regions, never single pixels, so the checks
// hold whatever the exact shading and edges.
import zlib from 'node:zlib';

import {kWaitMs} from './game_page.mjs';

// Classes of colour, each a test of [r, g, b] in 0..255.
export const kColours = {
    // What a picture or a shape gone wrong turns to: a channel pushed to its end.
    flatYellow: ([r, g, b]) => r > 220 && g > 220 && b < 90,
    pureGreen: ([r, g, b]) => g > 200 && r < 70 && b < 70,
    // The wooden face of a button, from its lit top to its lip: brown, red over green over blue.
    wood: ([r, g, b]) => r >= 60 && r <= 200 && r - g >= 25 && g - b >= 20 && b <= 110,
    // Bark and skin, lit or in shade: warm, red over green over blue, darker than the sand.
    bark: ([r, g, b]) => r > g && g > b && r - b >= 20 && g <= 0.85 * r && r <= 220,
};

// The pixels of an 8-bit, non-interlaced RGB or RGBA PNG (what Chromium's screenshots are) as
// {width, height, channels, data}.
export function decodePng(png) {
    let offset = 8;
    let header;
    const compressed = [];
    while (offset < png.length) {
        const length = png.readUInt32BE(offset);
        const type = png.toString('latin1', offset + 4, offset + 8);
        const body = png.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR')
            header = {
                width: body.readUInt32BE(0),
                height: body.readUInt32BE(4),
                depth: body[8],
                colourType: body[9],
                interlace: body[12]
            };
        else if (type === 'IDAT')
            compressed.push(body);
        offset += 12 + length;
    }
    if (!header || header.depth !== 8 || ![2, 6].includes(header.colourType) || header.interlace)
        throw new Error(`a screenshot this reader does not know: ${JSON.stringify(header)}`);
    const channels = header.colourType === 6 ? 4 : 3;
    const rowBytes = header.width * channels;
    const raw = zlib.inflateSync(Buffer.concat(compressed));
    const data = Buffer.alloc(rowBytes * header.height);
    for (let y = 0; y < header.height; ++y) {
        const filter = raw[y * (rowBytes + 1)];
        const row = raw.subarray(y * (rowBytes + 1) + 1, (y + 1) * (rowBytes + 1));
        const out = y * rowBytes;
        for (let i = 0; i < rowBytes; ++i) {
            const left = i >= channels ? data[out + i - channels] : 0;
            const up = y > 0 ? data[out - rowBytes + i] : 0;
            const upLeft = y > 0 && i >= channels ? data[out - rowBytes + i - channels] : 0;
            let predicted = 0;
            if (filter === 1)
                predicted = left;
            else if (filter === 2)
                predicted = up;
            else if (filter === 3)
                predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - upLeft;
                const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                predicted = a <= b && a <= c ? left : b <= c ? up : upLeft;
            }
            data[out + i] = (row[i] + predicted) & 0xff;
        }
    }
    return {width: header.width, height: header.height, channels, data};
}

// The whole page as the screen shows it, with its size in CSS pixels to place regions by.
export async function screenOf(page) {
    const image = decodePng(await page.screenshot({timeout: kWaitMs}));
    const viewport = page.viewportSize();
    return {...image, scale: image.width / viewport.width};
}

// The share (0..1) of the pixels of a region in CSS pixels ({x, y, width, height}, as the
// hooks give controls) whose colour passes the test.
export function shareOf(screen, region, test) {
    const x0 = Math.max(0, Math.round(region.x * screen.scale));
    const y0 = Math.max(0, Math.round(region.y * screen.scale));
    const x1 = Math.min(screen.width, Math.round((region.x + region.width) * screen.scale));
    const y1 = Math.min(screen.height, Math.round((region.y + region.height) * screen.scale));
    let passed = 0;
    let seen = 0;
    for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
            const at = (y * screen.width + x) * screen.channels;
            seen++;
            if (test([screen.data[at], screen.data[at + 1], screen.data[at + 2]]))
                passed++;
        }
    }
    if (!seen)
        throw new Error(`the region ${JSON.stringify(region)} lies off the screen`);
    return passed / seen;
}

// A part of the screen given by shares of its width and height: [left, top, width, height].
export function partOf(screen, [left, top, width, height]) {
    const cssWidth = screen.width / screen.scale, cssHeight = screen.height / screen.scale;
    return {
        x: left * cssWidth,
        y: top * cssHeight,
        width: width * cssWidth,
        height: height * cssHeight
    };
}

// The middle of a rectangle, `keep` of its width and height: a face without its rim and corners.
export function inset(rect, keep) {
    return {
        x: rect.x + rect.width * (1 - keep) / 2,
        y: rect.y + rect.height * (1 - keep) / 2,
        width: rect.width * keep,
        height: rect.height * keep
    };
}

// A share as the failure messages and notes print it.
export function percent(share) { return `${(share * 100).toFixed(1)}%`; }

// The share of a colour in a region; fails with it when it is outside [least, most].
export function expectShare(screen, what, region, colour, least, most) {
    const share = shareOf(screen, region, kColours[colour]);
    if (share < least || share > most)
        throw new Error(
            `${what}: ${percent(share)} ${colour}, not within ${percent(least)}..${percent(most)}`);
    return share;
}
