// The page in a real headless Chromium, as a phone (touch, device pixel
// ratio 3) and as a desktop (mouse): consent, the menu, a game whose swap
// scores, the best score recorded when the tab hides, the score kept across
// a reload and across the browser killed with SIGKILL, and the Russian and
// Ukrainian texts drawn. Screenshots of
// the phone go to build-web/screenshots/ (or $LUMORA_WEB_SCREENSHOTS).
import assert from "node:assert/strict";
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { appCases } from "./app-cases.mjs";
import { GamePage, desktop, hasInk, launch, phone, scoringSwap, startServer, webDir } from "./harness.mjs";
import { deviceCases } from "./device-cases.mjs";
import { startCases } from "./start-cases.mjs";
import { storeCases } from "./store-cases.mjs";

const port = Number(process.env.LUMORA_WEB_TEST_PORT || 8941);
const shots = process.env.LUMORA_WEB_SCREENSHOTS || path.join(webDir, "screenshots");
const ACCEPT = "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy";
const NEW_GAME = "Canvas_MainMenu.Button_NewGame";
const PLAY = "Canvas_Panel_NewGame.Button_Play_NewGame";
const CONTINUE = "Canvas_MainMenu_Continue.Button_MainMenu_Continue";
const cyrillic = /[\u0400-\u04FF]/;

let failures = 0;
async function step(name, body) {
  const started = Date.now();
  try {
    await body();
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failures++;
    console.log(`FAIL ${name}\n     ${String(error.stack || error).split("\n").join("\n     ")}`);
  }
}

const profiles = [];
function newProfile() {
  const dir = mkdtempSync(path.join(os.tmpdir(), "lumora-web-"));
  profiles.push(dir);
  return dir;
}

async function screenshot(game, name) {
  if (game.device !== phone) return;
  mkdirSync(shots, { recursive: true });
  writeFileSync(path.join(shots, `${name}.png`), await game.page.screenshot({ type: "png" }));
}

async function expectInk(game, target, what) {
  const rect = await game.rect(target);
  assert.ok(rect, `${what} is on screen`);
  assert.ok(hasInk(await game.pixels(rect)), `${what} shows drawn text`);
}

const audioState = (game) => game.evaluate("(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'");

async function mainMenu(game) {
  await game.waitFor(async () => {
    const state = await game.ask("state");
    return state.scene === "GameScene" && state.shown.includes("GO_panelMainMenu");
  }, "the main menu");
}

// A scoring swap by two taps on neighbouring cells; the score it reached once the board rests.
async function scoreBySwap(game) {
  const { state, board } = await game.settled();
  const swap = scoringSwap(board);
  assert.ok(swap, `the board ${board.ids.join("/")} offers a move`);
  await game.tap(`cell ${swap[0][0]} ${swap[0][1]}`);
  await game.tap(`cell ${swap[1][0]} ${swap[1][1]}`);
  await game.waitFor(async () => (await game.ask("state")).global.score > state.global.score,
    async () => `the swap ${JSON.stringify(swap)} on ${board.ids.join("/")} to score; now ${JSON.stringify(await game.ask("board"))} ${JSON.stringify(await game.ask("state"))}`);
  const after = (await game.settled()).state.global.score;
  await game.waitFor(async () => (await game.ask("prefs")).currentScore === after, "the score to be stored");
  return after;
}

async function continuedScore(game) {
  await mainMenu(game);
  await game.tap(CONTINUE);
  await game.waitFor(() => game.shown("GO_board"), "the continued game");
  const { state } = await game.settled();
  const label = await game.ask("label text_scoreTopPanel");
  assert.ok(label.text.includes(String(state.global.score)), `the score label "${label.text}" shows ${state.global.score}`);
  return state.global.score;
}

async function playThrough(device, address) {
  const profile = newProfile();
  let browser = await launch(profile);
  let game = await GamePage.open(browser, device, { locale: "en" });
  let stored = 0;
  try {
    await step(`${device.name}: the consent panel appears, silent until a gesture`, async () => {
      await game.goto(address);
      await game.waitFor(() => game.shown("GO_panelPrivacyPolicy"), "the consent panel");
      await game.waitFor(async () => (await game.ask("state")).scene === "PreloadScene", "the start-up screen");
      assert.notEqual(await audioState(game), "running", "no sound before the player's first gesture");
      await expectInk(game, ACCEPT, "the accept button");
      await screenshot(game, "web-consent");
    });
    await step(`${device.name}: a tap accepts, the sound starts and the menu draws`, async () => {
      await game.tap(ACCEPT);
      await mainMenu(game);
      assert.equal((await game.ask("prefs")).isAcceptedPrivacyPolicy, 1);
      await game.waitFor(async () => (await audioState(game)) === "running", "the sound to start on the tap");
      await expectInk(game, NEW_GAME, "the new-game button");
      await screenshot(game, "web-main-menu");
    });
    if (device === desktop) {
      await step("desktop: Share without a share sheet puts the store link on the clipboard", async () => {
        const origin = new URL(address).origin;
        await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
        await game.ask("events");
        await game.tap("Canvas_MainMenu.Button_About");
        await game.waitFor(() => game.shown("GO_panelAbout"), "the About panel");
        await game.tap("Canvas_About.Button_ShareTheGame");
        const events = await game.ask("events");
        assert.equal(events.shared.length, 1);
        assert.deepEqual(events.log, []);
        const { result } = await game.cdp.send("Runtime.evaluate",
          { expression: "navigator.clipboard.readText()", awaitPromise: true, returnByValue: true });
        assert.equal(result.value, events.shared[0]);
        await game.tap("Canvas_About.Button_Back");
        await mainMenu(game);
      });
    }
    await step(`${device.name}: the browser's back button is the game's back key`, async () => {
      await game.tap(NEW_GAME);
      await game.waitFor(() => game.shown("GO_panelNewGame"), "the new-game panel");
      await game.page.goBack({ timeout: 5000 });
      await game.waitFor(async () => !(await game.shown("GO_panelNewGame")) && (await game.shown("GO_panelMainMenu")), "back to the menu");
    });
    await step(`${device.name}: a new game starts and a swap by ${device.viewport.hasTouch ? "touch" : "mouse"} scores`, async () => {
      await game.tap(NEW_GAME);
      await game.waitFor(() => game.shown("GO_panelNewGame"), "the new-game panel");
      await game.tap(PLAY);
      await game.waitFor(() => game.shown("GO_board"), "the board");
      assert.equal(await game.rect(NEW_GAME), null, "a hidden control has no rectangle");
      stored = await scoreBySwap(game);
      assert.ok(stored > 0);
      await game.storeCommitted();
      await screenshot(game, "web-game");
    });
    await step(`${device.name}: a hidden tab records the best score and commits it`, async () => {
      const mode = (await game.ask("state")).global.gameMode + 1;
      assert.notEqual((await game.ask("prefs"))[`totalScore_mode${mode}`], stored, "the best score waits for a pause");
      const other = await browser.newPage();
      await other.bringToFront();
      await game.waitFor(async () => (await game.evaluate("document.visibilityState")) === "hidden", "the tab to hide");
      await game.waitFor(async () => (await game.ask("prefs"))[`totalScore_mode${mode}`] === stored, "the best score");
      await game.storeCommitted();
      await other.close();
      await game.page.bringToFront();
    });
    await step(`${device.name}: after a reload, Continue shows the stored score`, async () => {
      await game.goto(address);
      assert.equal(await continuedScore(game), stored);
    });
    await step(`${device.name}: the browser killed with SIGKILL right after a scoring swap keeps the score`, async () => {
      stored = await scoreBySwap(game);
      await game.storeCommitted();
      browser.process().kill("SIGKILL");
      await new Promise((resolve) => browser.process().once("exit", resolve));
      browser = await launch(profile);
      game = await GamePage.open(browser, device, { locale: "en" });
      await game.goto(address);
      assert.equal(await continuedScore(game), stored);
    });
    await step(`${device.name}: the page raised no error and the game logged no warning`, async () => {
      assert.deepEqual(game.errors, []);
      assert.deepEqual((await game.ask("events")).log, []);
    });
  } finally {
    await browser.close().catch(() => {});
  }
}

// The language of the first start: Russian from the address's arguments,
// Ukrainian from the browser's own language list.
async function languages(address) {
  for (const { code, how, stored } of [
    { code: "ru", how: { locale: "ru" }, stored: "RU" },
    { code: "uk", how: { acceptLanguage: "uk-UA,uk" }, stored: "UA" },
  ]) {
    await step(`phone: the ${code} texts render`, async () => {
      const browser = await launch(newProfile());
      try {
        const game = await GamePage.open(browser, phone, how);
        await game.goto(address);
        await game.waitFor(() => game.shown("GO_panelPrivacyPolicy"), "the consent panel");
        const accept = await game.ask("label text_button_accept");
        assert.match(accept.text, cyrillic, `the accept button reads "${accept.text}"`);
        await expectInk(game, ACCEPT, `the ${code} accept button`);
        await game.tap(ACCEPT);
        await mainMenu(game);
        assert.equal((await game.ask("prefs")).language, stored);
        const newGame = await game.ask("label text_button_newGame");
        assert.match(newGame.text, cyrillic, `the new-game button reads "${newGame.text}"`);
        await expectInk(game, NEW_GAME, `the ${code} new-game button`);
        await screenshot(game, `web-main-menu-${code}`);
        assert.deepEqual(game.errors, []);
        assert.deepEqual((await game.ask("events")).log, [], "the game logged no warning");
      } finally {
        await browser.close();
      }
    });
  }
}

// A page cannot close its tab: Exit goes back to the page before the game.
async function exitLeaves(address) {
  await step("desktop: Exit goes back to the page the player came from", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, desktop, { locale: "en" });
      const before = `${address}robots.txt`;
      await game.page.goto(before);
      await game.goto(address);
      await game.tap(ACCEPT);
      await mainMenu(game);
      // The page leaves as the tap lands, so it is not waited on as other taps are.
      const exit = await game.rect("Canvas_MainMenu.Button_Exit");
      await game.page.mouse.click(exit[0] + exit[2] / 2, exit[1] + exit[3] / 2);
      await game.waitFor(async () => game.page.url() === before, "the page before the game");
    } finally {
      await browser.close();
    }
  });
}

// The music is not in the first download: the page fetches it after the
// first frame. Held back here until the menu is up, the soundtrack's first
// track waits silently (one pick, no warning) and plays once its file comes.
async function musicLater(address) {
  await step("phone: the music comes after the first frame; its first track waits for its file, then plays", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, phone, { locale: "en" });
      const held = [];
      const presentedWhenAsked = [];
      await game.page.setRequestInterception(true);
      game.page.on("request", (request) => {
        if (!new URL(request.url()).pathname.includes("/music/")) return request.continue();
        held.push(request);
        presentedWhenAsked.push(game.evaluate("JSON.parse(lumora.stats()).firstPresentedMs"));
      });
      await game.goto(address);
      await game.tap(ACCEPT);
      await mainMenu(game);
      await game.waitFor(() => held.length === 3, "the three tracks to be asked for");
      for (const presented of await Promise.all(presentedWhenAsked)) assert.ok(presented > 0, "asked for after the first frame");
      const frame = await game.frames();
      await game.waitFor(async () => (await game.frames()) > frame + 30, "the game to run on");
      const waiting = await game.ask("events");
      assert.equal(waiting.sounds.filter((s) => s.startsWith("track:")).length, 1, `one track chosen while it waits: ${waiting.sounds}`);
      assert.equal(JSON.parse(await game.evaluate("lumora.stats()")).music, "", "silent until the file is there");
      assert.deepEqual(waiting.log, [], "no warning while the music is on its way");
      for (const request of held) await request.continue();
      await game.waitFor(async () => JSON.parse(await game.evaluate("lumora.stats()")).music.startsWith("track_"), "the chosen track to play");
      assert.deepEqual(JSON.parse(await game.evaluate("lumora.music()")), { asked: true, arrived: 3, failed: 0 });
      const playing = await game.ask("events");
      assert.equal(playing.sounds.filter((s) => s.startsWith("track:")).length, 0, "the waiting track plays; no other is chosen");
      assert.deepEqual(playing.log, []);
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });
}

// On a slow link the page shows how much of the data has come.
async function slowLink(address) {
  await step("phone: on a slow link the loading bar shows the download's progress", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, phone);
      await game.cdp.send("Network.emulateNetworkConditions",
        { offline: false, latency: 100, downloadThroughput: 256 * 1024, uploadThroughput: 64 * 1024 });
      await game.page.goto(address, { waitUntil: "domcontentloaded" });
      const status = await game.waitFor(async () => {
        const text = await game.evaluate("document.getElementById('status').textContent");
        const share = /(\d+) %/.exec(text);
        return share && Number(share[1]) > 0 && Number(share[1]) < 100 ? text : null;
      }, "the progress to show");
      assert.match(status, /Loading/);
      assert.equal(await game.evaluate("document.getElementById('loading').hidden"), false);
    } finally {
      await browser.close();
    }
  });
}

// A bad argument in the address is named on the page; the game does not start.
async function badArguments(address) {
  await step("desktop: an unknown option in the address is named on the page", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, desktop);
      await game.page.goto(`${address}?args=${encodeURIComponent("--locale uk --bogus")}`, { waitUntil: "load" });
      const status = await game.waitFor(async () => {
        const text = await game.evaluate("document.getElementById('loading').classList.contains('failed') && document.getElementById('status').textContent");
        return text || null;
      }, "the page to say what is wrong");
      assert.match(status, /could not start: .*--bogus/);
      assert.equal(await game.evaluate("lumora.started"), false);
    } finally {
      await browser.close();
    }
  });
}

const server = await startServer(port);
try {
  await playThrough(phone, server.address);
  await playThrough(desktop, server.address);
  await languages(server.address);
  await musicLater(server.address);
  await badArguments(server.address);
  await slowLink(server.address);
  await exitLeaves(server.address);
  await startCases({ step, newProfile, address: server.address });
  await storeCases({ step, newProfile, address: server.address });
  await deviceCases({ step, newProfile, address: server.address });
  await appCases({ step, newProfile, port: port + 1 });
} finally {
  server.stop();
  for (const dir of profiles) rmSync(dir, { recursive: true, force: true });
}
if (failures > 0) {
  console.log(`web: ${failures} browser check(s) failed`);
  process.exit(1);
}
console.log("web: every browser check passed");
