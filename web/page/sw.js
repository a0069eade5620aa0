// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site, so that a lesson runs without the network after the first visit.
// One cache per build (@VERSION@); a new build's worker fetches the new files, then drops the
// old cache. Files are answered from the cache first, the network only for what it lacks.
'use strict';
const version = '@VERSION@';
const cacheName = `tabulark-${version}`;
importScripts(`files.js?v=${version}`);

// As the loader asks for them: the page's own files with the version.
function siteRequests() {
  const withVersion = ['loader.js', `${self.tabularkSite.app}.js`, `${self.tabularkSite.app}.wasm`,
    'fonts/ipagp.ttf'];
  const requests = ['./'];
  for (const path of Object.keys(self.tabularkSite.files)) {
    requests.push(withVersion.includes(path) ? `${path}?v=${version}` : path);
  }
  requests.push(`files.js?v=${version}`);
  return requests;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteRequests())).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('tabulark-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page itself, however it is asked for (with or without index.html, with a query).
  const path = new URL(event.request.url).pathname;
  const isPage = event.request.mode === 'navigate' && (path.endsWith('/') || path.endsWith('/index.html'));
  const request = isPage ? './' : event.request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request))
    .then((cached) => cached || fetch(event.request)));
});
