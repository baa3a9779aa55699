// Lighthouse's performance of two or more builds of the page, measured in
// turn (one run of each, then the next round), so that every build sees the
// same load of the machine: a score moves by ten points with what else the
// machine does, far more than most changes move it.
//   node web/test/lighthouse-compare.mjs [--rounds N] PAGE_FOLDER...
// Each PAGE_FOLDER is a build's served folder (build-web/page). It prints
// each run, then each build's medians: the score, the blocking time, the
// first and largest paints and the speed index.
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { launch, startServer } from "./harness.mjs";

const PORT = Number(process.env.LUMORA_COMPARE_PORT || 8951);
const FIGURES = {
  tbt: "total-blocking-time",
  fcp: "first-contentful-paint",
  lcp: "largest-contentful-paint",
  si: "speed-index",
};

function readArguments(argv) {
  let rounds = 5;
  const folders = [];
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--rounds") rounds = Number(argv[++i]);
    else folders.push(path.resolve(argv[i]));
  }
  if (!folders.length || !(rounds > 0)) {
    console.error("usage: node web/test/lighthouse-compare.mjs [--rounds N] PAGE_FOLDER...");
    process.exit(2);
  }
  return { rounds, folders };
}

// One run on a fresh profile, as the browser test runs it; a run whose
// trace Lighthouse could not record is made again.
async function measure(run, folder) {
  const server = await startServer(PORT, folder);
  try {
    for (let attempt = 0; attempt < 3; ++attempt) {
      const profile = mkdtempSync(path.join(os.tmpdir(), "lumora-compare-"));
      const browser = await launch(profile, ["--remote-debugging-port=0"]);
      let lhr;
      try {
        const port = Number(new URL(browser.wsEndpoint()).port);
        lhr = (await run(server.address, { port, output: "json", logLevel: "error", onlyCategories: ["performance"] })).lhr;
      } finally {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
      }
      if (lhr.runtimeError) continue;
      const figures = Object.fromEntries(Object.entries(FIGURES).map(([name, id]) => [name, Math.round(lhr.audits[id].numericValue)]));
      return { score: Math.round(100 * lhr.categories.performance.score), ...figures };
    }
    throw new Error(`${folder}: Lighthouse could not measure the page`);
  } finally {
    await server.stop();
  }
}

const median = (values) => {
  const sorted = [...values].sort((x, y) => x - y);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const { rounds, folders } = readArguments(process.argv.slice(2));
const { default: run } = await import("lighthouse");
const runs = new Map(folders.map((folder) => [folder, []]));
for (let round = 1; round <= rounds; ++round) {
  for (const folder of folders) {
    const result = await measure(run, folder);
    runs.get(folder).push(result);
    console.log(`round ${round} ${folder}: ${Object.entries(result).map(([k, v]) => `${k} ${v}`).join(", ")}`);
  }
}
for (const [folder, results] of runs) {
  const medians = ["score", ...Object.keys(FIGURES)].map((k) => `${k} ${median(results.map((r) => r[k]))}`);
  console.log(`median of ${results.length}, ${folder}: ${medians.join(", ")} (scores ${results.map((r) => r.score).join(", ")})`);
}
