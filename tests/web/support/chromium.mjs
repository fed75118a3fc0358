// Headless Chromium for the browser test and the page-load benchmark: the machine's own
// Chromium (never a downloaded one), software WebGL, and a phone held sideways.
import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';

// Software WebGL, and none of the background traffic a closed network would refuse.
export const kChromiumArgs = [
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--no-first-run',
    '--disable-sync',
];

// A phone in landscape, driven by touch.
export const kPhoneContext = {
    viewport: {width: 844, height: 390},
    screen: {width: 844, height: 390},
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
};

// $TIDEWILD_CHROMIUM, else the first chromium on PATH.
export function findChromium() {
    const chosen = process.env.TIDEWILD_CHROMIUM;
    if (chosen) {
        if (!fs.existsSync(chosen))
            throw new Error(`chromium: TIDEWILD_CHROMIUM names ${chosen}, which does not exist`);
        return chosen;
    }
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(folder || '.', name);
            try {
                fs.accessSync(candidate, fs.constants.X_OK);
                return candidate;
            } catch (e) {
                // not in this folder
            }
        }
    }
    throw new Error(
        'chromium: none on PATH; install it (apt-get install chromium) or set TIDEWILD_CHROMIUM');
}

function launchOptions() {
    return {headless: true, args: kChromiumArgs, executablePath: findChromium()};
}

// A browser with a fresh profile; each context made from it starts with empty storage.
export function launchBrowser() { return chromium.launch(launchOptions()); }

// A browser on a profile folder that outlives it, so saved state carries to the next launch.
export function launchWithProfile(profileFolder) {
    return chromium.launchPersistentContext(profileFolder, {...launchOptions(), ...kPhoneContext});
}
