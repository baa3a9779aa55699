// The preference store's folder in the browser's IndexedDB, run before the
// game starts. The folder lives in memory (/prefs); its files are read
// from IndexedDB before main() runs, and each commit writes the files that
// changed since the last one. The records keep the layout emscripten's
// IDBFS gave them (a database named for the folder, records keyed by path
// holding {timestamp, mode, contents}), so a player's scores survive the
// change of loader; only the contents are read, and only the store's own
// files of the folder are loaded.
//
// One tab owns the store (a Web Lock held for the page's life): another
// tab reads it, writes nothing and offers to play here, which takes the
// store over; the tab it was taken from stops writing and says so.
// Without IndexedDB, or when it fails, the game plays on the store in
// memory and says once that progress will not be kept.
(function () {
  "use strict";
  var FOLDER = "/prefs";
  var FILE = FOLDER + "/prefs.store";
  var NAME = "prefs.store";
  var DATABASE = FOLDER, VERSION = 21, RECORDS = "FILE_DATA";
  var LOCK = "lumora-store";
  var TAKE_OVER = "lumora-take-store";
  // No real store comes near this (the game refuses larger files).
  var MAX_BYTES = 4 << 20;
  var REGULAR_FILE = 0x8000 | 0x1a4;  // S_IFREG | 0644

  // kept: commits reach IndexedDB; notKept: the store lives in memory;
  // otherTab: another tab owns it. `why` is the page's word for the log.
  var store = {
    keeping: "kept", reports: [],
    committing: false, again: false, commits: 0, failures: 0, waiting: [],
    committed: {},  // name -> the file's inode and mtime when last read or written
  };
  var database = null;

  // What the game logs and, when progress is not kept, shows. A failed
  // commit is said so but the next ones are tried all the same.
  var KEEPING = { kept: 0, notKept: 1, otherTab: 2 };
  function report(keeping, why) {
    store.keeping = keeping;
    store.reports.push({ keeping: KEEPING[keeping], why: why });
  }
  function describe(error) {
    if (!error) return "an unknown error";
    return error.name ? error.name + (error.message ? " (" + error.message + ")" : "") : String(error);
  }

  // The store's own files: the store and the copies of damaged ones.
  function isStoreFile(name) { return name === NAME || name.indexOf(NAME + ".damaged") === 0; }

  function stamp(path) {
    var info = FS.stat(path);
    return info.ino + ":" + new Date(info.mtime).getTime();
  }

  // Resolves true when this tab owns the store. A tab that asked to play
  // here takes it over; any other asks only if it is free.
  function ownStore() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
    var takeOver = false;
    try {
      takeOver = sessionStorage.getItem(TAKE_OVER) === "1";
      sessionStorage.removeItem(TAKE_OVER);
    } catch (e) { /* no session storage: ask as usual */ }
    return new Promise(function (resolve) {
      var options = takeOver ? { steal: true } : { ifAvailable: true };
      var held;
      try {
        held = navigator.locks.request(LOCK, options, function (lock) {
          resolve(!!lock);
          // Held until the page goes; a lock not granted is let go at once.
          return lock ? new Promise(function () {}) : null;
        });
      } catch (error) {
        // A page the browser gives no locks (an opaque origin) cannot share its store anyway.
        return resolve(true);
      }
      held.catch(function (error) {
        resolve(false);
        if (error && error.name === "AbortError" && store.keeping === "kept") {
          report("otherTab", "IndexedDB: the game was opened in another tab, which keeps the store now; nothing is kept here");
        }
      });
    });
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      if (!window.indexedDB) return reject(new Error("this browser gives the page no IndexedDB"));
      var request = indexedDB.open(DATABASE, VERSION);
      request.onupgradeneeded = function () {
        var db = request.result;
        if (!db.objectStoreNames.contains(RECORDS)) db.createObjectStore(RECORDS).createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
      request.onblocked = function () { reject(new Error("an older page holds the database open")); };
    });
  }

  function readRecords(db) {
    return new Promise(function (resolve, reject) {
      var records = [];
      var transaction = db.transaction(RECORDS, "readonly");
      // Only keys inside the folder: "/prefs/" up to "/prefs0" ('0' follows '/').
      var cursor = transaction.objectStore(RECORDS).openCursor(IDBKeyRange.bound(FOLDER + "/", FOLDER + "0", false, true));
      cursor.onsuccess = function () {
        var at = cursor.result;
        if (!at) return;
        records.push({ key: at.key, value: at.value });
        at.continue();
      };
      transaction.oncomplete = function () { resolve(records); };
      transaction.onerror = transaction.onabort = function () { reject(transaction.error); };
    });
  }

  // The bytes of a record, or why it has none that can be read.
  function contentsOf(value) {
    var contents = value && value.contents;
    if (contents instanceof ArrayBuffer) contents = new Uint8Array(contents);
    else if (ArrayBuffer.isView(contents)) contents = new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    else return { why: "it holds no file contents" };
    if (contents.length > MAX_BYTES) return { why: "it is larger than any store (" + contents.length + " bytes)" };
    return { bytes: contents };
  }

  function put(db, entries) {
    return new Promise(function (resolve, reject) {
      var transaction = db.transaction(RECORDS, "readwrite");
      var records = transaction.objectStore(RECORDS);
      entries.forEach(function (entry) { records.put(entry.value, entry.key); });
      transaction.oncomplete = function () { resolve(); };
      transaction.onerror = transaction.onabort = function () { reject(transaction.error || new Error("the write was aborted")); };
    });
  }

  // Writes the readable records into the folder. A store record that
  // cannot be read is kept aside in IndexedDB as prefs.store.damaged (.1,
  // .2, ... when that is taken), said once, and the game starts afresh; if
  // it cannot be kept aside it is never written over: nothing is kept.
  function load(db, records) {
    var names = {};
    records.forEach(function (record) { names[record.key] = true; });
    var damaged = null;
    records.forEach(function (record) {
      if (typeof record.key !== "string") return;
      var name = record.key.slice(FOLDER.length + 1);
      if (!isStoreFile(name) || name.indexOf("/") >= 0) return;
      var read = contentsOf(record.value);
      if (read.bytes) {
        FS.writeFile(FOLDER + "/" + name, read.bytes);
        store.committed[name] = stamp(FOLDER + "/" + name);
      } else if (name === NAME) {
        damaged = { why: read.why, value: record.value };
      } else {
        // An unreadable copy keeps its name: an empty stand-in, never written back.
        FS.writeFile(FOLDER + "/" + name, new Uint8Array(0));
        store.committed[name] = stamp(FOLDER + "/" + name);
      }
    });
    if (!damaged) return Promise.resolve();
    var copy = FILE + ".damaged";
    for (var n = 1; names[copy]; ++n) copy = FILE + ".damaged." + n;
    return put(db, [{ key: copy, value: damaged.value }]).then(function () {
      report("kept", "IndexedDB: " + FILE + " cannot be read (" + damaged.why + "); it is kept as " + copy +
                    " and the game starts with a fresh store");
      store.damagedCopy = copy;
    }, function (error) {
      throw new Error(FILE + " cannot be read (" + damaged.why + ") nor kept aside (" + describe(error) + ")");
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(FOLDER);
    addRunDependency("lumora-store");
    var owner = false;
    ownStore().then(function (owns) {
      owner = owns;
      return openDatabase();
    }).then(function (db) {
      database = db;
      return readRecords(db).then(function (records) { return load(db, records); });
    }).then(function () {
      if (!owner) report("otherTab", "IndexedDB: the game is open in another tab, which keeps the store; nothing is kept here");
    }, function (error) {
      database = null;
      report("notKept", "IndexedDB: " + describe(error) + "; progress will not be kept this time");
    }).then(function () {
      removeRunDependency("lumora-store");
    });
  });

  // The files of the folder that changed since they were last read or written.
  function changedFiles() {
    var entries = [];
    FS.readdir(FOLDER).forEach(function (name) {
      if (!isStoreFile(name)) return;
      var path = FOLDER + "/" + name;
      if (!FS.isFile(FS.stat(path).mode)) return;
      var now = stamp(path);
      if (store.committed[name] === now) return;
      entries.push({ name: name, stamp: now, key: path,
                     value: { timestamp: new Date(FS.stat(path).mtime), mode: REGULAR_FILE, contents: FS.readFile(path) } });
    });
    return entries;
  }

  // One commit at a time; writes made meanwhile go in the next. A failed
  // commit is said once; the files it held go with the next one.
  Module.lumoraCommitStore = function () {
    if (store.keeping !== "kept" || !database) return;
    if (store.committing) { store.again = true; return; }
    store.committing = true;
    var entries;
    var written;
    try {
      entries = changedFiles();
      written = entries.length ? put(database, entries) : Promise.resolve();
    } catch (error) {
      written = Promise.reject(error);
    }
    written.then(function () {
      entries.forEach(function (entry) { store.committed[entry.name] = entry.stamp; });
    }, function (error) {
      if (store.failures++ === 0) {
        store.reports.push({ keeping: KEEPING.notKept, why: "IndexedDB: a commit failed: " + describe(error) + "; progress may not be kept" });
      }
    }).then(function () {
      store.committing = false;
      store.commits++;
      if (store.again) { store.again = false; Module.lumoraCommitStore(); return; }
      store.waiting.splice(0).forEach(function (resolve) { resolve(); });
    });
  };
  Module.lumoraStoreSettled = function () {
    if (!store.committing) return Promise.resolve();
    return new Promise(function (resolve) { store.waiting.push(resolve); });
  };

  // The game takes them each frame: {keeping: 0 kept, 1 not kept, 2 another tab keeps it, why}.
  Module.lumoraStoreReports = store.reports;

  // In a tab that does not keep the store: the game's word for it, and a
  // button that takes the store over by starting the page again as its owner.
  Module.lumoraOfferStore = function (text, playHere) {
    var bar = document.getElementById("lumora-store-bar");
    if (!bar) {
      bar = document.createElement("div");
      bar.id = "lumora-store-bar";
      bar.setAttribute("role", "status");
      bar.style.cssText = "position:fixed;top:0;left:0;right:0;display:flex;gap:12px;align-items:center;" +
        "justify-content:center;padding:8px;background:#1b1a33;color:#d8dcff;font:15px/1.3 system-ui,sans-serif;z-index:2";
      var words = document.createElement("span");
      var button = document.createElement("button");
      button.id = "lumora-play-here";
      button.style.cssText = "font:inherit;padding:4px 14px;border-radius:14px;border:0;background:#5b8cff;color:#fff";
      button.addEventListener("click", function () {
        try { sessionStorage.setItem(TAKE_OVER, "1"); } catch (e) { /* the page then asks as usual */ }
        location.reload();
      });
      bar.appendChild(words);
      bar.appendChild(button);
      document.body.appendChild(bar);
    }
    bar.firstChild.textContent = text;
    bar.lastChild.textContent = playHere;
  };

  Module.lumoraStoreState = function () {
    return { committing: store.committing || store.again, commits: store.commits, failures: store.failures,
             keeping: store.keeping, damagedCopy: store.damagedCopy || null };
  };
})();
