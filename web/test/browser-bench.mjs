// The page's figures in one run: the download's sizes, the time from
// navigation to the first frame presented, the frame work in a resting game
// and in a cascade, and the longest frame after the first, each unthrottled
// and with the CPU throttled 4x (Chromium's own throttling). Prints a
// Markdown table for the README.
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { gzipSync } from "node:zlib";
import os from "node:os";
import path from "node:path";
import { GamePage, launch, pageDir, phone, scoringSwap, sleep, startServer, webDir } from "./harness.mjs";

const port = Number(process.env.LUMORA_WEB_TEST_PORT || 8941);
const runs = Number(process.env.LUMORA_WEB_BENCH_RUNS || 5);
const ACCEPT = "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const stats = async (game, reset) => JSON.parse(await game.evaluate(`lumora.stats(${reset})`));

// The page's files as served: raw, and the build's gzip and Brotli copies beside them.
const versionDir = () => readdirSync(pageDir).find((name) => /^[0-9a-f]{16}$/.test(name));
function served(file) {
  const size = (name) => (existsSync(name) ? statSync(name).size : statSync(file).size);
  return [statSync(file).size, size(`${file}.gz`), size(`${file}.br`)];
}

function sizes() {
  const rows = [];
  const total = [0, 0, 0];
  const version = versionDir();
  for (const name of [`${version}/index.wasm`, `${version}/index.js`, `${version}/index.data`, "index.html"]) {
    const figures = served(path.join(pageDir, name));
    figures.forEach((value, i) => { total[i] += value; });
    rows.push([path.basename(name), ...figures.map(kb)]);
  }
  rows.push(["first download, all", ...total.map(kb)]);
  // The music and the sound effects beyond the taps' come after the first frame (web/page/pre.js).
  for (const [folder, suffix, what] of [["music", ".ogg", "music"], ["sounds", ".wav", "sound effects"]]) {
    const dir = path.join(pageDir, version, folder);
    const sum = [0, 0, 0];
    for (const name of existsSync(dir) ? readdirSync(dir).filter((n) => n.endsWith(suffix)) : []) {
      served(path.join(dir, name)).forEach((value, i) => { sum[i] += value; });
    }
    rows.push([`${what}, fetched after the first frame`, ...sum.map(kb)]);
  }
  return { rows, gz: total[1], br: total[2] };
}

// What the data holds, by folder of the staged data (web/stage-data.sh).
function dataParts() {
  const stage = path.join(webDir, "cmake/stage/data");
  if (!existsSync(stage)) return [];
  const files = (dir) => readdirSync(dir).flatMap((name) => {
    const file = path.join(dir, name);
    return statSync(file).isDirectory() ? files(file) : [file];
  });
  const parts = new Map();
  for (const file of files(stage)) {
    const relative = path.relative(stage, file).split(path.sep);
    const part = relative.length > 2 && relative[0] === "generated" ? relative.slice(0, 2).join("/") : relative.length > 1 ? relative[0] : "configuration";
    const bytes = readFileSync(file);
    const sum = parts.get(part) || [0, 0];
    parts.set(part, [sum[0] + bytes.length, sum[1] + gzipSync(bytes, { level: 9 }).length]);
  }
  return [...parts].sort((a, b) => b[1][1] - a[1][1]).map(([part, [raw, gz]]) => [`data: ${part}`, kb(raw), kb(gz), ""]);
}

async function withPage(rate, body) {
  const profile = mkdtempSync(path.join(os.tmpdir(), "lumora-bench-"));
  const browser = await launch(profile);
  try {
    const game = await GamePage.open(browser, phone, { locale: "en" });
    await game.cdp.send("Emulation.setCPUThrottlingRate", { rate });
    return await body(game);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

async function firstFrame(address, rate) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    times.push(await withPage(rate, async (game) => {
      await game.goto(address);
      return game.waitFor(async () => {
        const s = await stats(game, false);
        return s.firstPresentedMs > 0 ? s.firstPresentedMs : null;
      }, "the first frame");
    }));
  }
  return median(times);
}

async function frames(address, rate) {
  return withPage(rate, async (game) => {
    let longest = 0;
    const segment = async () => {
      const s = await stats(game, true);
      longest = Math.max(longest, s.longestMs);
      return s;
    };
    await game.goto(address);
    await game.tap(ACCEPT);
    await game.waitFor(async () => (await game.ask("state")).shown.includes("GO_panelMainMenu"), "the menu");
    await game.tap("Canvas_MainMenu.Button_NewGame");
    await game.tap("Canvas_Panel_NewGame.Button_Play_NewGame");
    const { board } = await game.settled();
    await segment();
    await sleep(3000);
    const resting = await segment();
    const swap = scoringSwap(board);
    await game.tap(`cell ${swap[0][0]} ${swap[0][1]}`);
    await game.tap(`cell ${swap[1][0]} ${swap[1][1]}`);
    await game.waitFor(async () => (await game.ask("state")).global.score > 0, "the swap to score");
    await game.settled();
    const cascade = await segment();
    return { resting, cascade, longest };
  });
}

const server = await startServer(port);
try {
  const { rows, gz, br } = sizes();
  console.log("| file | raw | gzip | Brotli |\n|---|---|---|---|");
  for (const row of [...rows, ...dataParts()]) console.log(`| ${row.join(" | ")} |`);
  console.log(`\ngoal: the first download within 1.0 MB on the wire: ${br <= 1e6 ? "met" : "NOT met"} ` +
    `(${(br / 1e6).toFixed(3)} MB as Brotli, ${(gz / 1e6).toFixed(3)} MB as gzip)\n`);
  const results = [];
  for (const rate of [1, 4]) {
    const first = await firstFrame(server.address, rate);
    const f = await frames(server.address, rate);
    results.push({ rate, first, ...f });
  }
  console.log("| CPU | navigation to first frame presented (median of " + runs + ") | frame work, resting game | frame work, cascade (longest) | longest frame after the first |");
  console.log("|---|---|---|---|---|");
  for (const r of results) {
    console.log(`| ${r.rate === 1 ? "unthrottled" : `${r.rate}x throttled`} | ${ms(r.first)} | ${ms(r.resting.workMs)} (${r.resting.frames} frames) | ` +
      `${ms(r.cascade.workMs)} (${ms(r.cascade.longestMs)}) | ${ms(r.longest)} |`);
  }
  const [plain, slow] = results;
  console.log(`\ngoals: first frame within 0.5 s unthrottled: ${plain.first <= 500 ? "met" : "NOT met"}; ` +
    `within 1 s at 4x: ${slow.first <= 1000 ? "met" : "NOT met"}; no frame after the first over 50 ms at 4x: ` +
    `${slow.longest <= 50 ? "met" : "NOT met"}`);
} finally {
  server.stop();
}
