// The page's files of one build, kept so that the game starts and plays
// with the network off. A newer build's worker fetches all of its own files
// before it takes over, at a start after every tab of the old one closed,
// and then drops the old build's: a page is always served with the program,
// data and music of its own build.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "lumora-" + VERSION;
const PAGE = new URL("./", self.registration.scope).href;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page, manifest and icons are revalidated; a page of another build
    // (the host changed again meanwhile) fails the install, tried anew later.
    const responses = await Promise.all(FILES.map(async (file) => {
      const response = await fetch(new Request(file, { cache: "no-cache" }));
      if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
      return [file, response];
    }));
    const page = responses.find(([file]) => file === "./")[1];
    if (!(await page.clone().text()).includes(VERSION)) throw new Error("the page is of another build");
    await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("lumora-") && name !== CACHE) await caches.delete(name);
    }
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const isPage = request.mode === "navigate" && (url.pathname === new URL(PAGE).pathname ||
    url.href.split(/[?#]/)[0] === PAGE + "index.html");
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = isPage ? await cache.match("./") : await cache.match(request, { ignoreSearch: false });
    return kept || fetch(request);
  })());
});
