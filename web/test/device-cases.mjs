// The tab's devices: the sound while the tab is hidden, a gamepad, and a
// new device pixel ratio.
import assert from "node:assert/strict";
import { GamePage, desktop, launch, sleep } from "./harness.mjs";

const ACCEPT = "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy";

async function mainMenu(game) {
  await game.waitFor(async () => {
    const state = await game.ask("state");
    return state.scene === "GameScene" && state.shown.includes("GO_panelMainMenu");
  }, "the main menu");
}

async function startedAtMenu(browser, address, before) {
  const game = await GamePage.open(browser, desktop, { locale: "en" });
  if (before) await game.page.evaluateOnNewDocument(before);
  await game.goto(address);
  await game.tap(ACCEPT);
  await mainMenu(game);
  return game;
}

const audioState = (game) => game.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");

async function silentWhileHidden({ step, newProfile, address }) {
  await step("desktop: a hidden tab is silent, and sounds again when shown", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await startedAtMenu(browser, address);
      await game.waitFor(async () => (await audioState(game)) === "running", "the sound to start on the tap");
      const other = await browser.newPage();
      await other.bringToFront();
      await game.waitFor(async () => (await audioState(game)) === "suspended", "the sound to stop in the hidden tab");
      await game.page.bringToFront();
      await game.waitFor(async () => (await audioState(game)) === "running", "the sound to come back");
      await other.close();
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });
}

// A standard-mapping gamepad as the browser reports one: none until it is
// connected (browsers show a pad only once a button is pressed).
const GAMEPAD = `(() => {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: "Test Pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard", timestamp: 1,
                axes: [0, 0, 0, 0], buttons };
  let connected = false;
  Object.defineProperty(navigator, "getGamepads", { value: () => (connected ? [pad, null, null, null] : [null, null, null, null]) });
  window.testPad = {
    connect() {
      connected = true;
      const event = new Event("gamepadconnected");
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
    set(button, down) {
      buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp++;
    },
  };
})()`;
const DPAD_DOWN = 13, START = 9, B = 1;

async function gamepad({ step, newProfile, address }) {
  await step("desktop: a gamepad's D-pad, Start and B drive the game", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await startedAtMenu(browser, address, GAMEPAD);
      // Each change of the pad stands for a few frames, so the game reads it
      // (the first frames after connecting open the pad).
      const frames = async (count) => {
        const frame = await game.frames();
        await game.waitFor(async () => (await game.frames()) >= frame + count, "the game to read the pad");
      };
      await game.evaluate("testPad.connect()");
      await frames(5);
      const press = async (button) => {
        for (const down of [true, false]) {
          await game.evaluate(`testPad.set(${button}, ${down})`);
          await frames(5);
        }
      };
      await press(DPAD_DOWN);
      await game.waitFor(async () => (await game.ask("state")).focus, "the D-pad to show the menu's focus");
      await game.tap("Canvas_MainMenu.Button_Options");
      await game.waitFor(() => game.shown("GO_panelOptions"), "the options panel");
      await press(B);
      await mainMenu(game);
      await game.tap("Canvas_MainMenu.Button_NewGame");
      await game.tap("Canvas_Panel_NewGame.Button_Play_NewGame");
      await game.waitFor(() => game.shown("GO_board"), "the board");
      await game.settled();
      await press(START);
      await mainMenu(game);
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });
}

async function pixelRatio({ step, newProfile, address }) {
  await step("desktop: a new device pixel ratio alone draws the canvas at the new resolution", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await startedAtMenu(browser, address);
      const { width, height } = desktop.viewport;
      assert.equal(await game.evaluate("Module.canvas.width"), width);
      await game.cdp.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 3, mobile: false });
      await game.waitFor(async () => (await game.evaluate("devicePixelRatio")) === 3, "the new ratio");
      await game.waitFor(async () => (await game.evaluate("Module.canvas.width")) === width * 3,
        async () => `the canvas at 3 × ${width}; it is ${await game.evaluate("Module.canvas.width")}`);
      assert.equal(await game.evaluate("Module.canvas.height"), height * 3);
      await sleep(200);
      assert.equal(await game.evaluate("Module.canvas.getBoundingClientRect().width"), width, "the same size on the page");
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });
}

export async function deviceCases(context) {
  await silentWhileHidden(context);
  await gamepad(context);
  await pixelRatio(context);
}
