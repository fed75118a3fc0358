// Lets the game start without a network after its first visit. Network first: whenever the site
// answers, its files are used and kept, so a new build is played as soon as it is served; only
// when the network fails do the kept files answer.
'use strict';

const kCache = 'tidewild-site';
const kSiteFiles = [
    './', 'index.html', 'page.css', 'page.js', 'tidewild.js', 'tidewild.wasm', 'tidewild.data',
    'manifest.webmanifest', 'icon.svg',
];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
                        .then((cache) => cache.addAll(kSiteFiles))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(fetch(request)
                          .then((response) => {
                              if (response.ok) {
                                  const kept = response.clone();
                                  caches.open(kCache).then((cache) => cache.put(request, kept));
                              }
                              return response;
                          })
                          .catch(() => caches.match(request, {ignoreSearch: true})
                                           .then((kept) => kept || Response.error())));
});
