// The page's side of the game, run before the game starts: the arguments
// from the address, sound after the first gesture,
// the tab's visibility, the back button, sharing, and the test hook
// window.lumora.
(function () {
  "use strict";
  var args = new URLSearchParams(location.search).get("args") || "";
  Module.arguments = args.split(/\s+/).filter(Boolean);
  Module.preRun = Module.preRun || [];
  var started = false;

  // The game's data, downloaded by the page beside the program: a length,
  // an index of [path, size], then the files' bytes in that order.
  Module.preRun.push(function () {
    addRunDependency("lumora-data");
    Module.lumoraData.then(function (buffer) {
      var length = new DataView(buffer).getUint32(0, true);
      var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
      var offset = 4 + length;
      index.forEach(function (entry) {
        var file = "/data/" + entry[0];
        FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
        // The file is a view of the download, not a copy of it.
        FS.writeFile(file, new Uint8Array(buffer, offset, entry[1]), { canOwn: true });
        offset += entry[1];
      });
      removeRunDependency("lumora-data");
    });
  });

  // The store's folder in IndexedDB is store.js's.
  function storeSettled() { return Module.lumoraStoreSettled(); }

  // Chromium lets sound start only in a gesture's handler, and touchstart
  // does not count as one. The game opens its sound device after the first.
  var gestured = false;
  Module.lumoraGestured = function () { return gestured; };
  function resumeAudio() {
    gestured = true;
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  ["touchend", "pointerup", "click", "keydown"].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  // The music and the sound effects beyond the taps' (Module.lumoraLater)
  // are not in the first download: the game asks for them after its first
  // frame. Each file is written whole under its own name (by a rename), so
  // the game never sees half a file; one that cannot be fetched stays silent.
  var music = { asked: false, arrived: 0, failed: 0 };
  var sounds = { asked: false, arrived: 0, failed: 0, pending: (Module.lumoraLater || []).length };
  function fetchLater(generated, file, count, what) {
    fetch(Module.lumoraFolder + file).then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      var path = generated + "/" + file;
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path + ".part", new Uint8Array(bytes));
      FS.rename(path + ".part", path);
      count.arrived++;
    }).catch(function (error) {
      count.failed++;
      console.log(what + ": " + file + ": " + error + "; it stays silent");
    }).then(function () { if (count.pending) count.pending--; });
  }
  Module.lumoraFetchLater = function (generated, tracks) {
    if (music.asked) return;
    music.asked = sounds.asked = true;
    Module.lumoraKeepFiles();
    tracks.forEach(function (name) { fetchLater(generated, "music/" + name + ".ogg", music, "MUSIC"); });
    (Module.lumoraLater || []).forEach(function (file) { fetchLater(generated, file, sounds, "AUDIO"); });
  };
  // How many sound effects are still on their way.
  Module.lumoraSoundsPending = function () { return sounds.pending; };

  // The page speaks the game's language.
  Module.lumoraLanguage = function (code) { document.documentElement.lang = code; };

  // The canvas takes every touch as the game's: two fingers do not zoom the
  // page, and Safari's own pinch gesture is refused too. The page itself
  // stays zoomable.
  Module.canvas.addEventListener("touchmove", function (event) {
    if (event.touches.length > 1) event.preventDefault();
  }, { passive: false });
  Module.canvas.addEventListener("gesturestart", function (event) { event.preventDefault(); });

  // A hidden tab gets no animation frames: the game pauses, records the
  // best score and commits the store now.
  function setHidden(hidden) { if (started) Module._lumora_page_hidden(hidden ? 1 : 0); }
  document.addEventListener("visibilitychange", function () { setHidden(document.hidden); });
  window.addEventListener("pagehide", function () { setHidden(true); });
  window.addEventListener("pageshow", function (event) { if (event.persisted) setHidden(false); });

  // A new device pixel ratio alone (a zoom, another screen) fires no
  // resize, and SDL reads the ratio on a resize: it is told of one. Each
  // animation frame looks, as a media query's change event does not come
  // in every browser (nor for an emulated ratio).
  var pixelRatio = window.devicePixelRatio;
  function watchPixelRatio() {
    if (window.devicePixelRatio !== pixelRatio) {
      pixelRatio = window.devicePixelRatio;
      window.dispatchEvent(new Event("resize"));
    }
    requestAnimationFrame(watchPixelRatio);
  }
  requestAnimationFrame(watchPixelRatio);

  // The browser's back button is the game's back key: an entry of our own
  // catches it and is put back each time.
  function catchBack() { history.pushState({ lumoraBack: true }, ""); }
  window.addEventListener("popstate", function () {
    if (!started) return;
    catchBack();
    Module._lumora_back();
  });

  // The share sheet where there is one; else the clipboard, and the game
  // says "copied" only once it really was.
  Module.lumoraShare = function (text) {
    if (navigator.share) {
      navigator.share({ text: text }).catch(function () {});
    } else if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(
        function () { Module._lumora_shared(1); },
        function () { Module._lumora_shared(0); });
    } else {
      Module._lumora_shared(0);
    }
  };

  // A tab is not closed by its page: quitting goes back to the page the
  // player came from, past the back button's entry, or, when the game was
  // the first page of the tab, starts it afresh.
  Module.lumoraQuit = function () {
    storeSettled().then(function () {
      if (history.length > 2) {
        history.go(-2);
        setTimeout(function () { location.reload(); }, 1000);
      } else {
        location.reload();
      }
    });
  };

  Module.lumoraStarted = function () {
    started = true;
    catchBack();
    if (document.hidden) setHidden(true);
  };
  // The game's first frame is on the canvas.
  Module.lumoraShown = function () { document.getElementById("loading").hidden = true; };

  // For tests and measurements: reads the game's state, presses nothing.
  function call(name, text) { return Module.ccall(name, "string", ["string"], [text]); }
  window.lumora = {
    get started() { return started; },
    query: function (text) { return call("lumora_query", text); },
    // [x, y, width, height] in CSS pixels of the page, or null.
    rect: function (target) {
      var r = JSON.parse(call("lumora_rect", target));
      if (!r) return null;
      var canvas = Module.canvas, box = canvas.getBoundingClientRect();
      var sx = box.width / canvas.width, sy = box.height / canvas.height;
      return [box.left + r[0] * sx, box.top + r[1] * sy, r[2] * sx, r[3] * sy];
    },
    // Frame figures as JSON: frame, frames, workMs, longestMs, firstPresentedMs, atRest (see WebGame.h).
    stats: function (reset) { return Module.ccall("lumora_stats", "string", ["number"], [reset ? 1 : 0]); },
    music: function () { return JSON.stringify(music); },
    sounds: function () { return JSON.stringify(sounds); },
    store: function () { return JSON.stringify(Module.lumoraStoreState()); },
  };
})();
