// The page around the game: the loading bar, the messages when the game cannot run, and the
// hooks the browser test reads. tidewild.js reads the global Module defined here, so it is
// loaded only after Module is complete.
(function() {
'use strict';

const canvas = document.getElementById('canvas');
const loading = document.getElementById('loading');
const loadingFill = document.getElementById('loading-fill');
const loadingText = document.getElementById('loading-text');
const message = document.getElementById('message');
const messageText = document.getElementById('message-text');

// ---- Messages instead of the game

let stopped = false;

function showMessage(text) {
    stopped = true;
    messageText.textContent = text;
    message.hidden = false;
    loading.classList.add('done');
    canvas.style.display = 'none';
}

// Asked on a throwaway canvas: a context kept on the game's canvas would be the one the game
// then gets, with our attributes instead of its own.
function browserHasWebGL() {
    try {
        const gl = document.createElement('canvas').getContext('webgl');
        if (!gl)
            return false;
        const loseContext = gl.getExtension('WEBGL_lose_context');
        if (loseContext)
            loseContext.loseContext();
        return true;
    } catch (e) {
        return false;
    }
}

// The game's WebAssembly uses tail calls (Chrome 112, Firefox 121, Safari 18.2 and later): a
// one-function module that makes one tells whether this browser can run it.
function browserRunsTheGame() {
    const tailCallModule = new Uint8Array([
        0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // header
        0x01, 0x04, 0x01, 0x60, 0x00, 0x00,              // one type: no arguments, no results
        0x03, 0x02, 0x01, 0x00,                          // one function of that type
        0x0a, 0x06, 0x01, 0x04, 0x00, 0x12, 0x00, 0x0b,  // its body: return_call 0
    ]);
    try {
        return typeof WebAssembly === 'object' && WebAssembly.validate(tailCallModule);
    } catch (e) {
        return false;
    }
}

// ---- Loading bar

// The downloads (the packed assets and the wasm) fill most of the bar; the rest is the start-up
// dependencies, which report only how many are left.
const kDownloadShare = 0.85;
// Matches the fade in page.css, after which the bar leaves the page.
const kLoadingFadeMs = 400;
let loadingOver = false;
let shownFraction = 0;
let mostDependencies = 0;
const downloads = {data: {loaded: 0, total: 0}, wasm: {loaded: 0, total: 0}};

function formatMegabytes(bytes) { return (bytes / 1e6).toFixed(1); }

function showProgress(fraction, text) {
    if (stopped || loadingOver)
        return;
    shownFraction = Math.max(shownFraction, Math.min(fraction, 1));
    loadingFill.style.width = (shownFraction * 100).toFixed(1) + '%';
    if (text !== undefined)
        loadingText.textContent = text;
}

function showDownloads() {
    let loaded = 0;
    let total = 0;
    for (const d of Object.values(downloads)) {
        loaded += d.loaded;
        // A server that compresses tells the compressed size: then the bytes read are the total.
        total += Math.max(d.total, d.loaded);
    }
    if (total > 0) {
        showProgress(
            kDownloadShare * loaded / total,
            'Downloading ' + formatMegabytes(loaded) + ' / ' + formatMegabytes(total) + ' MB');
    }
}

// Texts as emscripten sends them: "Downloading data... (1234/5678)", "Running...", "".
function onStatus(text) {
    const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (counts) {
        downloads.data.loaded = Number(counts[1]);
        downloads.data.total = Number(counts[2]);
        showDownloads();
        return;
    }
    if (/^Downloading/.test(text || '')) {
        showProgress(0, 'Downloading…');
    } else {
        showProgress(shownFraction, 'Starting…');
    }
}

// The wasm is fetched here rather than by tidewild.js, so its bytes count on the bar too.
async function fetchCounted(url, progress) {
    const response = await fetch(url, {credentials: 'same-origin'});
    if (!response.ok)
        throw new Error(url + ': ' + response.status);
    progress.total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body)
        return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
        const {done, value} = await reader.read();
        if (done)
            break;
        chunks.push(value);
        progress.loaded += value.length;
        showDownloads();
    }
    const bytes = new Uint8Array(progress.loaded);
    let at = 0;
    for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
    }
    return bytes;
}

// Started before the WebGL check (see Start), so the download and the compile, which runs off
// the main thread, overlap the check's several hundred milliseconds of GPU start-up.
let compiledWasm = null;

function startWasmDownload() {
    compiledWasm =
        fetchCounted('tidewild.wasm', downloads.wasm).then((bytes) => WebAssembly.compile(bytes));
    compiledWasm.catch(() => {});  // reported by instantiateWasm, or moot when the game cannot run
}

function instantiateWasm(imports, receiveInstance) {
    compiledWasm
        .then((module) => WebAssembly.instantiate(module, imports)
                              .then((instance) => receiveInstance(instance, module)))
        .catch((error) => {
            console.warn('page: the game could not start: ' + error);
            showMessage('The game could not be downloaded. Check the connection and reload the page.');
        });
    return {};  // the exports arrive through receiveInstance
}

function onDependenciesLeft(left) {
    mostDependencies = Math.max(mostDependencies, left);
    if (mostDependencies === 0)
        return;
    const done = (mostDependencies - left) / mostDependencies;
    showProgress(kDownloadShare * done + (1 - kDownloadShare) * (left === 0 ? 1 : 0));
}

// ---- Hooks for the browser test, over the game's C exports

function installTestHooks() {
    if (typeof Module.cwrap !== 'function') {
        console.warn('page: no test hooks, the runtime does not export cwrap');
        return;
    }
    const scene = Module.cwrap('tidewild_scene', 'string', []);
    const control = Module.cwrap('tidewild_control', 'string', ['string']);
    const prefs = Module.cwrap('tidewild_prefs', 'string', []);
    const place = Module.cwrap('tidewild_place', 'string', ['string']);
    const widgetAt = Module.cwrap('tidewild_widgetAt', 'string', ['number', 'number']);
    window.tidewild = {
        // The active scene's name, "" before the first one is up.
        scene: () => scene(),
        // The object's rectangle in CSS pixels from the canvas's top-left corner and whether it
        // is shown, or null when no object has that path.
        control: (path) => {
            const text = control(path);
            return text ? JSON.parse(text) : null;
        },
        // Every saved key with its value.
        prefs: () => JSON.parse(prefs() || '{}'),
        // The object's place in the world and its heading in degrees, or null.
        place: (path) => {
            const text = place(path);
            return text ? JSON.parse(text) : null;
        },
        // The topmost widget at a point in CSS pixels from the canvas's top-left corner, or ""
        // where a touch reaches the world.
        widgetAt: (x, y) => widgetAt(x, y),
    };
}

// ---- The runtime's settings

window.Module = {
    canvas: canvas,
    // The game's log: warnings are ordinary lines, never console errors.
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: onStatus,
    instantiateWasm: instantiateWasm,
    monitorRunDependencies: onDependenciesLeft,
    onRuntimeInitialized: installTestHooks,
    onAbort: (what) => {
        // The runtime stops with "OOM" when the browser gives no more memory.
        if (String(what).includes('OOM')) {
            console.warn('tidewild: out of memory: the browser refused to grow the heap');
            showMessage(
                'The game ran out of memory. Close other tabs or programs and reload the page.');
            return;
        }
        showMessage(
            'The game stopped unexpectedly. Reload the page to try again.' +
            (what ? ' (' + what + ')' : ''));
    },
    // Called by the game after its first drawn frame.
    tidewildFirstFrame: () => {
        if (stopped || loadingOver)
            return;
        showProgress(1, '');
        loadingOver = true;
        loading.classList.add('done');
        setTimeout(() => {
            loading.hidden = true;
        }, kLoadingFadeMs);
    },
    // Called by the game when it cannot create its WebGL context.
    tidewildFatal: (text) => showMessage(text),
};

// ---- Start

canvas.addEventListener('contextmenu', (event) => event.preventDefault());
// Safari's pinch zoom ignores user-scalable=no.
document.addEventListener('gesturestart', (event) => event.preventDefault());

if (!browserRunsTheGame()) {
    showMessage(
        'This browser is too old to run the game. Update it, or open the game in a recent ' +
        'Chrome, Firefox, Edge or Safari.');
    return;
}

startWasmDownload();

if (!browserHasWebGL()) {
    showMessage(
        'This browser cannot draw with WebGL, which the game needs. Turn on hardware ' +
        'acceleration in the browser\'s settings, or open the game in another browser.');
    return;
}

// ---- Offline play and lasting saves

// The service worker keeps the game's files, so the next visit plays without a network.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn('tidewild: offline play is not available: ' + error);
    });
}
// Asked for once: a browser short of room may otherwise clear the saves with its other data.
if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted()
        .then((kept) => kept || navigator.storage.persist())
        .catch(() => {});
}

const script = document.createElement('script');
script.src = 'tidewild.js';
script.async = true;
script.onerror = () => {
    showMessage('The game could not be downloaded. Check the connection and reload the page.');
};
document.body.appendChild(script);
})();
