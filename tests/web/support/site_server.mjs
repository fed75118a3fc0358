// Serves the built site folder on 127.0.0.1 at a free port, the way a static host would, but
// never cached, so every visit downloads the game anew.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kContentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
};

function contentTypeOf(file) {
    return kContentTypes[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

// The file a request names, or null when it falls outside the site folder or names nothing.
function fileFor(root, requestUrl) {
    let pathname;
    try {
        pathname = decodeURIComponent(new URL(requestUrl, 'http://site').pathname);
    } catch (e) {
        return null;
    }
    if (pathname.includes('\0'))
        return null;
    let file = path.resolve(root, '.' + pathname);
    if (file !== root && !file.startsWith(root + path.sep))
        return null;
    try {
        if (fs.statSync(file).isDirectory())
            file = path.join(file, 'index.html');
        return fs.statSync(file).isFile() ? file : null;
    } catch (e) {
        return null;
    }
}

function reply(response, status, text) {
    response.writeHead(
        status, {'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store'});
    response.end(text);
}

// Resolves to {url, missing, close()}: missing lists the paths asked for that were not there.
export async function serveSite(siteFolder) {
    const root = path.resolve(siteFolder);
    if (!fs.existsSync(path.join(root, 'index.html')))
        throw new Error(`site server: no index.html in ${root} (was the web build made?)`);
    const missing = [];
    const server = http.createServer((request, response) => {
        if (request.method !== 'GET' && request.method !== 'HEAD')
            return reply(response, 405, 'only GET and HEAD\n');
        const file = fileFor(root, request.url);
        if (!file) {
            missing.push(request.url);
            return reply(response, 404, 'not found\n');
        }
        response.writeHead(200, {
            'Content-Type': contentTypeOf(file),
            'Content-Length': fs.statSync(file).size,
            'Cache-Control': 'no-store',
        });
        if (request.method === 'HEAD')
            return response.end();
        fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    const {port} = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        missing,
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(() => resolve());
        }),
    };
}
