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

// Only the site's own files are answered, the page under its folder's
// address too; anything else of the origin (another site on the same
// server) goes to the network untouched.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!files.includes(name)) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(name, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
