// Keeps the register working with no network once the page has been
// opened: every file of the site is kept in a cache of its own version, and
// the page is served from that cache alone, so that a page, its program and
// its data always come from one and the same version. A new version is
// fetched whole beside it and takes over once no page of the old one is
// open.
"use strict";

const version = "@VERSION@";
const files = [@FILES@];
const cacheName = "cashreg-" + version;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, {cache: "reload"})))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith("cashreg-") && name !== cacheName)
    .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === "navigate" ? "index.html" : request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(key, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
