// The store in IndexedDB when things go wrong: no IndexedDB or one that
// fails, a commit that fails, records damaged or planted in the database,
// and two tabs of one profile.
import assert from "node:assert/strict";
import { GamePage, desktop, launch, scoringSwap } from "./harness.mjs";

const ACCEPT = "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy";
const NEW_GAME = "Canvas_MainMenu.Button_NewGame";
const PLAY = "Canvas_Panel_NewGame.Button_Play_NewGame";
const OPTIONS = "Canvas_MainMenu.Button_Options";
const NEXT_LANGUAGE = "Canvas_Options.Button_ChoseLanguage_Right";
const EXIT = "Canvas_MainMenu.Button_Exit";
const NOT_KEPT = "Progress will not be kept this time";
const NOT_KEPT_IN = { EN: NOT_KEPT, UA: "Цього разу прогрес не збережеться", RU: "В этот раз прогресс не сохранится" };
const OTHER_TAB = "The game is open in another tab";
const FILE = "/prefs/prefs.store";
// A store as the game writes it: consent given, a best score of 122 in the first mode.
const STORE = 'int isAcceptedPrivacyPolicy 1\nstring language "EN"\nint totalScore_mode1 122\nend 3\n';

async function mainMenu(game) {
  await game.waitFor(async () => {
    const state = await game.ask("state");
    return state.scene === "GameScene" && state.shown.includes("GO_panelMainMenu");
  }, "the main menu");
}

const storeLines = async (game) => (await game.ask("events")).log.filter((line) => line.startsWith("PREFS"));
const stats = async (game) => JSON.parse(await game.evaluate("lumora.stats()"));
const storeState = async (game) => JSON.parse(await game.evaluate("lumora.store()"));

// A change the store writes at once, made from the menu and back there: the next language.
async function changeLanguage(game) {
  const before = (await game.ask("prefs")).language;
  await game.tap(OPTIONS);
  await game.waitFor(() => game.shown("GO_panelOptions"), "the options panel");
  await game.tap(NEXT_LANGUAGE);
  await game.waitFor(async () => (await game.ask("prefs")).language !== before, "the language to change");
  await game.tap("Canvas_Options.Button_Back");
  await mainMenu(game);
  return (await game.ask("prefs")).language;
}

// A scoring swap on the board; the score once the board rests.
async function scoreOnBoard(game) {
  const { state, board } = await game.settled();
  const swap = scoringSwap(board);
  assert.ok(swap, "the board offers a move");
  await game.tap(`cell ${swap[0][0]} ${swap[0][1]}`);
  await game.tap(`cell ${swap[1][0]} ${swap[1][1]}`);
  await game.waitFor(async () => (await game.ask("state")).global.score > state.global.score, "the swap to score");
  return (await game.settled()).state.global.score;
}

async function scoreInNewGame(game) {
  await game.tap(NEW_GAME);
  await game.waitFor(() => game.shown("GO_panelNewGame"), "the new-game panel");
  await game.tap(PLAY);
  await game.waitFor(() => game.shown("GO_board"), "the board");
  return scoreOnBoard(game);
}

// The database as the page keeps it, reached from another page of the same
// site (robots.txt) while no game runs there.
const DATABASE = `
  function openStore() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open("/prefs", 21);
      request.onupgradeneeded = () => request.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false });
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  function done(transaction) {
    return new Promise((resolve, reject) => { transaction.oncomplete = resolve; transaction.onerror = () => reject(transaction.error); });
  }`;

// Writes records described as {key, text, contents: "bytes" | "signed bytes" | "string" | "none", timestamp: "date" | "string" | "none", mode}.
async function plantRecords(page, records) {
  await page.evaluate(`(async () => {
    ${DATABASE}
    const db = await openStore();
    const transaction = db.transaction("FILE_DATA", "readwrite");
    for (const r of ${JSON.stringify(records)}) {
      const value = {};
      if (r.timestamp !== "none") value.timestamp = r.timestamp === "string" ? "2024-05-01T10:00:00Z" : new Date();
      value.mode = r.mode === undefined ? 33188 : r.mode;
      if (r.contents === "bytes") value.contents = new TextEncoder().encode(r.text);
      else if (r.contents === "signed bytes") value.contents = new Int8Array(new TextEncoder().encode(r.text).buffer);
      else if (r.contents === "string") value.contents = r.text;
      transaction.objectStore("FILE_DATA").put(value, r.key);
    }
    await done(transaction);
    db.close();
  })()`);
}

// Every record: key -> its contents as text, or the type of what it holds instead.
async function readRecords(page) {
  return page.evaluate(`(async () => {
    ${DATABASE}
    const db = await openStore();
    const transaction = db.transaction("FILE_DATA", "readonly");
    const store = transaction.objectStore("FILE_DATA");
    const [keys, values] = await Promise.all([store.getAllKeys(), store.getAll()].map((r) => new Promise((resolve) => { r.onsuccess = () => resolve(r.result); })));
    db.close();
    const out = {};
    keys.forEach((key, i) => {
      const c = values[i] && values[i].contents;
      out[key] = ArrayBuffer.isView(c) ? new TextDecoder().decode(new Uint8Array(c.buffer, c.byteOffset, c.byteLength)) : "<" + typeof c + ">";
    });
    return out;
  })()`);
}

// A page of the site without the game: the database is free once no game holds the store's lock.
async function sitePage(browser, address) {
  const page = await browser.newPage();
  await page.goto(`${address}robots.txt`);
  const until = Date.now() + 10000;
  while ((await page.evaluate("navigator.locks.query().then((q) => q.held.length)")) > 0) {
    if (Date.now() > until) throw new Error("a closed game still holds the store");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return page;
}

async function openGame(browser, address, device = desktop) {
  const game = await GamePage.open(browser, device, { locale: "en" });
  await game.goto(address);
  return game;
}

// Without IndexedDB, or with one that refuses the page, the game starts, plays
// on a store in memory and says once, on screen, that nothing is kept.
async function storeNotKept({ step, newProfile, address }) {
  for (const { name, injected, why } of [
    { name: "no IndexedDB", injected: "Object.defineProperty(window, 'indexedDB', { value: undefined })", why: /no IndexedDB/ },
    { name: "indexedDB.open throwing SecurityError",
      injected: "IDBFactory.prototype.open = function () { throw new DOMException('site data is blocked', 'SecurityError'); }",
      why: /SecurityError/ },
    { name: "indexedDB.open failing",
      injected: `IDBFactory.prototype.open = function () {
        const request = { result: undefined, error: new DOMException('the profile refuses it', 'UnknownError') };
        setTimeout(() => request.onerror && request.onerror({ target: request }));
        return request;
      }`,
      why: /UnknownError/ },
  ]) {
    await step(`desktop: with ${name} the game starts and says once that progress is not kept`, async () => {
      const browser = await launch(newProfile());
      try {
        const game = await GamePage.open(browser, desktop, { locale: "en" });
        await game.page.evaluateOnNewDocument(injected);
        await game.goto(address);
        await game.tap(ACCEPT);
        await mainMenu(game);
        assert.equal((await stats(game)).notice, NOT_KEPT);
        await changeLanguage(game);
        await scoreInNewGame(game);
        const lines = await storeLines(game);
        assert.equal(lines.length, 1, `said once: ${lines}`);
        assert.match(lines[0], why);
        assert.match(lines[0], /progress will not be kept/);
        assert.equal((await storeState(game)).commits, 0);
        assert.deepEqual(game.errors, []);
      } finally {
        await browser.close();
      }
    });
  }
}

// IndexedDB that refuses every write once the game runs: said once, and
// neither later commits nor Exit wait on it.
async function commitFails({ step, newProfile, address }) {
  await step("desktop: a failed commit is said once and blocks neither later commits nor Exit", async () => {
    const browser = await launch(newProfile());
    try {
      const before = `${address}robots.txt`;
      const game = await GamePage.open(browser, desktop, { locale: "en" });
      await game.page.goto(before);
      await game.goto(address);
      await game.tap(ACCEPT);
      await mainMenu(game);
      await game.storeCommitted();
      await game.evaluate(`window.realPut = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function () { throw new DOMException('the disk is full', 'QuotaExceededError'); }`);
      const first = await changeLanguage(game);
      await game.storeCommitted();
      assert.equal((await stats(game)).notice, NOT_KEPT_IN[first]);
      await changeLanguage(game);
      await game.storeCommitted();
      const lines = await storeLines(game);
      assert.equal(lines.length, 1, `said once: ${lines}`);
      assert.match(lines[0], /commit failed: QuotaExceededError/);
      // Writes work again: the next commit takes every change along.
      await game.evaluate("IDBObjectStore.prototype.put = window.realPut");
      const language = await changeLanguage(game);
      await game.storeCommitted();
      const exit = await game.rect(EXIT);
      await game.evaluate(`IDBObjectStore.prototype.put = function () { throw new DOMException('the disk is full', 'QuotaExceededError'); }`);
      await changeLanguage(game);
      await game.page.mouse.click(exit[0] + exit[2] / 2, exit[1] + exit[3] / 2);
      await game.waitFor(async () => game.page.url() === before, "Exit to leave the page");
      const site = await sitePage(browser, address);
      assert.match((await readRecords(site))[FILE], new RegExp(`string language "${language}"`));
    } finally {
      await browser.close();
    }
  });
}

// Records damaged or planted in the database. Only the store's contents are
// read; a store record without readable contents is kept aside and said
// once; nothing outside the store's folder is ever loaded.
async function damagedRecords({ step, newProfile, address }) {
  const store = { key: FILE, text: STORE, contents: "bytes" };
  const rows = [
    { name: "the store as the old loader wrote it", best: 122,
      records: [{ ...store, contents: "signed bytes" }, { key: `${FILE}.lock`, text: "", contents: "bytes" }] },
    { name: "a timestamp that is a string", records: [{ ...store, timestamp: "string" }], best: 122 },
    { name: "no timestamp", records: [{ ...store, timestamp: "none" }], best: 122 },
    { name: "mode 0", records: [{ ...store, mode: 0 }], best: 122 },
    { name: "a record keyed /data/game.cfg", records: [store, { key: "/data/game.cfg", text: "sizeX = 1\n", contents: "bytes" }], best: 122 },
    { name: "no contents", records: [{ key: FILE, contents: "none" }], best: undefined,
      said: /prefs\.store cannot be read \(it holds no file contents\); it is kept as \/prefs\/prefs\.store\.damaged/,
      aside: { key: `${FILE}.damaged`, holds: "<undefined>" } },
    { name: "contents that are a string, beside an older damaged copy",
      records: [{ key: FILE, text: STORE, contents: "string" }, { key: `${FILE}.damaged`, text: "older", contents: "bytes" }],
      best: undefined, said: /kept as \/prefs\/prefs\.store\.damaged\.1/, aside: { key: `${FILE}.damaged.1`, holds: "<string>" } },
    { name: "contents that are not a store", records: [{ key: FILE, text: "not a store\n", contents: "bytes" }], best: undefined,
      said: /is damaged .*copied to \/prefs\/prefs\.store\.damaged/, aside: { key: `${FILE}.damaged`, holds: "not a store\n" } },
  ];
  const browser = await launch(newProfile());
  try {
    for (const row of rows) {
      await step(`desktop: a stored record with ${row.name}`, async () => {
        const pages = [];
        try {
          const site = await sitePage(browser, address);
          pages.push(site);
          await site.evaluate(`new Promise((resolve, reject) => {
            const r = indexedDB.deleteDatabase("/prefs");
            r.onsuccess = resolve;
            r.onerror = r.onblocked = () => reject(new Error("the database is still open"));
          })`);
          await plantRecords(site, row.records);
          const game = await openGame(browser, address);
          pages.push(game.page);
          if (row.best === undefined) await game.tap(ACCEPT);
          await mainMenu(game);
          assert.equal((await game.ask("prefs")).totalScore_mode1 || 0, row.best || 0);
          const lines = await storeLines(game);
          if (row.said) {
            assert.equal(lines.length, 1, `said once: ${lines}`);
            assert.match(lines[0], row.said);
          } else {
            assert.deepEqual(lines, []);
          }
          // The next change is committed, and so is every later one.
          const language = await changeLanguage(game);
          await game.storeCommitted();
          const records = await readRecords(site);
          assert.match(records[FILE], new RegExp(`string language "${language}"`));
          if (row.best) assert.match(records[FILE], /int totalScore_mode1 122/);
          if (row.aside) assert.equal(records[row.aside.key], row.aside.holds);
          await game.page.close();
          // Started again, the game finds its data whole and its store as it left it.
          const again = await openGame(browser, address);
          pages.push(again.page);
          await mainMenu(again);
          assert.equal((await again.ask("prefs")).language, language);
          assert.deepEqual(await storeLines(again), []);
          assert.deepEqual([...game.errors, ...again.errors], []);
        } finally {
          for (const page of pages) await page.close().catch(() => {});
        }
      });
    }
  } finally {
    await browser.close();
  }
}

// Two tabs of one profile: the first owns the store; the second says so,
// writes nothing, and takes the store over when the player plays there.
async function twoTabs({ step, newProfile, address }) {
  await step("desktop: a second tab writes nothing, so the best score never goes down; Play here takes the store over", async () => {
    const browser = await launch(newProfile());
    try {
      const a = await openGame(browser, address);
      await a.tap(ACCEPT);
      await mainMenu(a);
      await a.storeCommitted();
      const b = await openGame(browser, address);
      await mainMenu(b);
      assert.match((await storeLines(b)).join("\n"), /open in another tab/);
      assert.equal((await stats(b)).notice, OTHER_TAB);
      assert.equal(await b.evaluate("document.getElementById('lumora-play-here').textContent"), "Play here");

      await a.page.bringToFront();
      const best = await scoreInNewGame(a);
      const mode = (await a.ask("state")).global.gameMode + 1;
      await b.page.bringToFront();
      await a.waitFor(async () => (await a.ask("prefs"))[`totalScore_mode${mode}`] === best, "the best score on hiding");
      await a.storeCommitted();

      await scoreInNewGame(b);
      const third = await openGame(browser, address);
      await b.waitFor(async () => (await b.evaluate("document.visibilityState")) === "hidden", "the second tab to hide");
      await mainMenu(third);
      assert.equal((await third.ask("prefs"))[`totalScore_mode${mode}`], best, "the owner's best score stands");
      assert.equal((await storeState(b)).commits, 0, "the second tab wrote nothing");
      await third.page.close();

      await b.page.bringToFront();
      await b.page.click("#lumora-play-here");
      await b.waitFor(() => b.evaluate("!!(window.lumora && lumora.started)"), "the second tab to start again");
      await mainMenu(b);
      assert.equal((await storeState(b)).keeping, "kept");
      assert.deepEqual(await storeLines(b), []);
      assert.equal((await b.ask("prefs"))[`totalScore_mode${mode}`], best);
      await a.waitFor(async () => (await storeState(a)).keeping === "otherTab", "the first tab to let go");
      // A hidden tab draws nothing: it says so once it is shown.
      await a.page.bringToFront();
      await a.waitFor(async () => /opened in another tab/.test((await storeLines(a)).join("\n")), "the first tab to say so");
      assert.equal((await stats(a)).notice, OTHER_TAB);
      assert.equal(await a.evaluate("!!document.getElementById('lumora-play-here')"), true);
      const commits = (await storeState(a)).commits;
      const before = (await a.ask("state")).global.score;
      const after = await scoreOnBoard(a);
      assert.ok(after > before);
      await a.waitFor(async () => (await a.ask("prefs")).currentScore === after, "the score to be stored");
      assert.equal((await storeState(a)).commits, commits, "the first tab writes no more");
      assert.deepEqual([...a.errors, ...b.errors], []);
    } finally {
      await browser.close();
    }
  });
}

export { twoTabs };
export async function storeCases(context) {
  await storeNotKept(context);
  await commitFails(context);
  await damagedRecords(context);
  await twoTabs(context);
}
