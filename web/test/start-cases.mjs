// The page's start: the loading screen stays until the game's first frame
// is on the canvas, and the sound output is made only once the player's
// first gesture lets the page sound.
import assert from "node:assert/strict";
import { GamePage, launch, phone } from "./harness.mjs";

const ACCEPT = "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy";

export async function startCases({ step, newProfile, address }) {
  await step("phone: the loading screen stays until the first frame is on the canvas; no sound output before the first tap", async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, phone, { locale: "en" });
      // What the game had presented when the loading screen went, seen by the page itself.
      await game.page.evaluateOnNewDocument(() => {
        window.presentedWhenHidden = null;
        new MutationObserver((changes, observer) => {
          const loading = document.getElementById("loading");
          if (!loading || !loading.hidden) return;
          observer.disconnect();
          window.presentedWhenHidden = window.lumora ? JSON.parse(lumora.stats()).presented : -1;
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ["hidden"] });
      });
      await game.goto(address);
      await game.waitFor(() => game.evaluate("window.presentedWhenHidden !== null"), "the loading screen to go");
      assert.ok(await game.evaluate("window.presentedWhenHidden") >= 1, "a frame was on the canvas when the loading screen went");
      await game.waitFor(() => game.rect(ACCEPT), "the consent panel");
      const output = () => game.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
      assert.equal(await output(), "none", "no sound output before the first gesture");
      await game.tap(ACCEPT);
      await game.waitFor(async () => (await output()) === "running", "the sound output to run after the tap");
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });
}
