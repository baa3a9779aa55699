// What the browser test and the benchmark share: the local server, Debian's
// chromium through puppeteer-core, the page's hook read through raw CDP,
// taps by real touch and mouse events, and a look at the screenshots.
import { spawn } from "node:child_process";
import { inflateSync } from "node:zlib";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// The web build's folder, and in it the folder that is served: only the page's own files.
export const webDir = process.env.LUMORA_WEB_DIR || path.join(root, "build-web");
export const pageDir = path.join(webDir, "page");
const chromium = process.env.LUMORA_CHROMIUM || "/usr/bin/chromium";

export const phone = { name: "phone", viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } };
export const desktop = { name: "desktop", viewport: { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false } };

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page served as a player gets it: python's http.server on 127.0.0.1.
export async function startServer(port, folder = pageDir) {
  const server = spawn("python3", [path.join(root, "web/serve.py"), folder, String(port)], { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on("data", (chunk) => {
      const found = /http:\/\/[^\s]+/.exec(String(chunk));
      if (found) resolve(found[0]);
    });
    server.on("exit", (code) => reject(new Error(`the server ended (${code}); is port ${port} free?`)));
  });
  const exited = new Promise((resolve) => server.once("exit", resolve));
  return { address, stop: () => { server.kill(); return exited; } };
}

// Chromium with SwiftShader's WebGL and the autoplay rules of a real browser.
export async function launch(profile, extraArgs = []) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--no-first-run", "--no-default-browser-check", "--hide-scrollbars", ...extraArgs],
  });
}

// A page whose state is read without counting as a gesture: puppeteer's
// page.evaluate runs as one, which would let the page start its sound.
export class GamePage {
  constructor(page, device) {
    this.page = page;
    this.device = device;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(error.message));
    page.on("console", (message) => { if (message.type() === "error" && !/favicon/.test(message.text())) this.errors.push(message.text()); });
  }

  static async open(browser, device, { locale, acceptLanguage } = {}) {
    const page = await browser.newPage();
    await page.setViewport(device.viewport);
    const game = new GamePage(page, device);
    game.cdp = await page.createCDPSession();
    if (acceptLanguage) {
      await game.cdp.send("Network.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage });
    }
    game.search = locale ? `?args=${encodeURIComponent(`--locale ${locale}`)}` : "";
    return game;
  }

  async goto(address) {
    await this.page.goto(address + this.search, { waitUntil: "load" });
    await this.waitFor(() => this.evaluate("!!(window.lumora && lumora.started)"), "the game to start", 30000);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.cdp.send("Runtime.evaluate", { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  async ask(query) {
    const answer = JSON.parse(await this.evaluate(`lumora.query(${JSON.stringify(query)})`));
    if (answer && answer.error) throw new Error(`${query}: ${answer.error}`);
    return answer;
  }

  async rect(target) { return this.evaluate(`lumora.rect(${JSON.stringify(target)})`); }

  async waitFor(condition, what, timeout = 20000) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await condition();
      if (value) return value;
      if (Date.now() > until) {
        throw new Error(`${this.device.name}: timed out waiting for ${typeof what === "function" ? await what() : what}`);
      }
      await sleep(50);
    }
  }

  // Until the first frame builds the start-up screen the game has no scene
  // and no object to ask about: nothing is shown yet.
  async shown(name) {
    if (!(await this.ask("state")).scene) return false;
    return (await this.ask(`shown ${name}`)).shown;
  }

  // A tap at the centre of a control or cell: touch events on the phone, the mouse on the desktop.
  async tap(target) {
    const r = await this.waitFor(() => this.rect(target), `${target} on screen`);
    const x = r[0] + r[2] / 2;
    const y = r[1] + r[3] / 2;
    const before = await this.frames();
    if (this.device.viewport.hasTouch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
    // A player's taps are frames apart: the game has taken this one before the next.
    await this.waitFor(async () => (await this.frames()) >= before + 2, "the game to take the tap");
  }

  // The game's frames since the page started.
  async frames() { return JSON.parse(await this.evaluate("lumora.stats()")).frame; }

  // The board at rest with play free, as the driver's settle sees it, twice in a row.
  async settled() {
    let seen = 0;
    return this.waitFor(async () => {
      const rest = JSON.parse(await this.evaluate("lumora.stats()")).atRest;
      const state = await this.ask("state");
      const board = await this.ask("board");
      const g = state.global;
      const busy = board.marked + board.falling + board.spawning + board.holes > 0;
      const standing = board.sizeX > 0 && !board.ids.some((row) => row.includes("."));
      // A panel on its way out still takes the taps meant for the board.
      const covered = state.shown.some((name) => !["GO_board", "GO_panelTop", "GO_panelBottom"].includes(name));
      const ready = rest && !covered && g.gamePlayIsFree && !g.isChangeFirstToSecondTile && !g.isChangeSecondToFirstTile &&
        !busy && standing;
      seen = ready ? seen + 1 : 0;
      return seen >= 2 ? { state, board } : null;
    }, "the board to come to rest", 30000);
  }

  // Until the store's last write is in IndexedDB.
  async storeCommitted() {
    await this.waitFor(async () => !JSON.parse(await this.evaluate("lumora.store()")).committing, "the store to commit");
  }

  // A part of the page as the player sees it, as pixels.
  async pixels(rect) {
    const clip = { x: rect[0], y: rect[1], width: rect[2], height: rect[3] };
    return decodePng(await this.page.screenshot({ clip, type: "png" }));
  }
}

// A swap of neighbours that makes a line of three on `ids` (rows top first).
export function scoringSwap(board) {
  const { sizeX, sizeY } = board;
  const at = (cells, x, y) => cells[sizeY - 1 - y][x];
  const makesLine = (cells) => {
    for (let y = 0; y < sizeY; ++y) {
      for (let x = 0; x < sizeX; ++x) {
        const id = at(cells, x, y);
        if (x + 2 < sizeX && at(cells, x + 1, y) === id && at(cells, x + 2, y) === id) return true;
        if (y + 2 < sizeY && at(cells, x, y + 1) === id && at(cells, x, y + 2) === id) return true;
      }
    }
    return false;
  };
  for (let y = 0; y < sizeY; ++y) {
    for (let x = 0; x < sizeX; ++x) {
      for (const [dx, dy] of [[1, 0], [0, 1]]) {
        const nx = x + dx, ny = y + dy;
        if (nx >= sizeX || ny >= sizeY) continue;
        const cells = board.ids.map((row) => row.split(""));
        const a = cells[sizeY - 1 - y][x];
        cells[sizeY - 1 - y][x] = cells[sizeY - 1 - ny][nx];
        cells[sizeY - 1 - ny][nx] = a;
        if (makesLine(cells)) return [[x, y], [nx, ny]];
      }
    }
  }
  return null;
}

// Whether a region holds drawn text: enough pixels that stand out from its
// most common colour, and not so many that it is one flat shape.
export function hasInk({ width, height, rgba }) {
  const luma = new Uint8Array(width * height);
  const counts = new Uint32Array(256);
  for (let i = 0; i < luma.length; ++i) {
    luma[i] = Math.round(0.299 * rgba[4 * i] + 0.587 * rgba[4 * i + 1] + 0.114 * rgba[4 * i + 2]);
    counts[luma[i]]++;
  }
  const background = counts.indexOf(Math.max(...counts));
  let ink = 0;
  for (const l of luma) if (Math.abs(l - background) > 80) ink++;
  const share = ink / luma.length;
  return share > 0.01 && share < 0.6;
}

// PNG, 8 bits a channel, RGB or RGBA (what Chromium's screenshots are).
export function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("ascii", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error("an unexpected PNG format");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? rows[y * stride + i - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      rows[y * stride + i] = (line[i] + predicted) & 0xff;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    for (let c = 0; c < 3; ++c) rgba[4 * i + c] = rows[i * channels + c];
    rgba[4 * i + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { width, height, rgba };
}
