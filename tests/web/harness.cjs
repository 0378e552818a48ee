// What the browser tests share: a static server for web/dist/, Debian's
// chromium through playwright-core with a phone's profile, the game's
// read-only hooks (Module.plankState and friends) and a check that a
// screenshot shows more than one flat colour.
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');
const { serveDist } = require('../../web/dist-server.cjs');

const ROOT = path.resolve(__dirname, '../..');
const SHOTS = path.join(ROOT, 'web/build/test-shots');

const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Mobile Safari/537.36',
};

// PLANKQUIZ_WEB_SHORT=1 (set by .ci/run): the slow real-time cases run their
// short form (see tests/web/README.md).
const SHORT = process.env.PLANKQUIZ_WEB_SHORT === '1';

// The phone at device scale 1: a ninth of the pixels for the software GL to
// fill, so a level plays out in far less real time.
const SMALL_PHONE = { ...PHONE, deviceScaleFactor: 1 };

async function launchBrowser() {
  const executablePath = process.env.PLANKQUIZ_CHROMIUM || '/usr/bin/chromium';
  return chromium.launch({
    executablePath,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--disable-dev-shm-usage'],
  });
}

// Opens the game in a fresh phone context; `log` collects the page's console lines.
async function openGame(browser, url, query = '', context = null) {
  const ownContext = context || (await browser.newContext(PHONE));
  const page = await ownContext.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  await page.goto(url + query);
  await waitFor(page, () => window.Module && (Module.plankReady || Module.plankFailed), null, 'the game to start', 2 * WAIT_MS);
  const failed = await page.evaluate(() => Module.plankFailed || null);
  if (failed) throw new Error('the game did not start: ' + failed + '\n' + log.join('\n'));
  return { context: ownContext, page, log };
}

const state = (page) => page.evaluate(() => Module.plankState());
const platform = (page) => page.evaluate(() => Module.plankPlatform());

// Every wait gives the page this long: under software GL on a busy machine a
// page can take seconds to come up.
const WAIT_MS = 30000;

// Waits until `check(arg)` holds in the page (tested at each animation frame);
// the error names `what` never came.
async function waitFor(page, check, arg, what, timeoutMs = WAIT_MS) {
  try {
    return await page.waitForFunction(check, arg, { polling: 'raf', timeout: timeoutMs });
  } catch (error) {
    throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what} (${error.message.split('\n')[0]})`);
  }
}

// Waits until `check(state)` holds; the last state is in the error otherwise.
async function waitForState(page, check, what, timeoutMs = WAIT_MS) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await state(page);
    if (last && check(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; last game state: ${JSON.stringify(last && last.game)}`);
}

async function waitForLog(log, part, timeoutMs = WAIT_MS) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (log.some((line) => line.includes(part))) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`timed out waiting for "${part}" in the page's log:\n${log.slice(-20).join('\n')}`);
}

// Waits until the game has drawn `count` more frames (what a screenshot of a
// new state needs).
async function framesDrawn(page, count = 3) {
  await page.evaluate((n) => new Promise((resolve) => {
    const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// Frames a UI object must keep its place before it counts as at rest.
const REST_FRAMES = 3;

// Waits until a UI object is on screen and has stopped moving (a page that
// slides or pops in is tapped where it stays); returns its page coordinates.
async function restingOnScreen(page, name, timeoutMs = WAIT_MS) {
  const handle = await waitFor(page, ({ n, frames }) => {
    const point = Module.plankLocate(n);
    const seen = window.plankResting || (window.plankResting = new Map());
    const last = seen.get(n);
    if (!point) {
      seen.delete(n);
      return null;
    }
    const still = last && last.x === point.x && last.y === point.y;
    const count = still ? last.count + 1 : 1;
    seen.set(n, { x: point.x, y: point.y, count });
    return count >= frames ? point : null;
  }, { n: name, frames: REST_FRAMES }, `${name} on screen and at rest`, timeoutMs);
  await page.evaluate((n) => window.plankResting.delete(n), name);
  return handle.jsonValue();
}

// Taps a UI object by name where the game draws it, with a finger, once it is
// on screen and at rest.
async function tap(page, name) {
  const point = await restingOnScreen(page, name);
  await page.touchscreen.tap(point.x, point.y);
}

// The accepted answers the bank holds for a prompt, in upper case.
function answersFor(prompt) {
  const bank = JSON.parse(fs.readFileSync(path.join(ROOT, 'assets/resources/TitleAndAnswerJS.json'), 'utf8'));
  const entry = bank.titleAndAnswerList.find((item) => item.title.toUpperCase() === prompt);
  return entry ? entry.answerArr.map((answer) => answer.toUpperCase()) : [];
}

// --- Screenshots ---

function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, colorType = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs are read');
      colorType = body[9];
    }
    if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[colorType];
  if (!channels) throw new Error(`PNG colour type ${colorType} is not read`);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = value & 255;
    }
  }
  return { width, height, channels, pixels };
}

// Distinct colours (to 4 bits a channel) on a grid over the image.
function colourCount(png) {
  const seen = new Set();
  const step = Math.max(1, Math.floor(Math.min(png.width, png.height) / 80));
  for (let y = 0; y < png.height; y += step) {
    for (let x = 0; x < png.width; x += step) {
      const i = (y * png.width + x) * png.channels;
      seen.add(((png.pixels[i] >> 4) << 8) | ((png.pixels[i + 1] >> 4) << 4) | (png.pixels[i + 2] >> 4));
    }
  }
  return seen.size;
}

// Saves web/build/test-shots/NAME.png and returns how many colours it shows.
async function screenshotColours(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, name + '.png');
  const buffer = await page.screenshot({ path: file });
  return colourCount(decodePng(buffer));
}

// The bot takes a prize place on level 1 (seed 7 answers right throughout) and
// its next-level control stores level 2 in IndexedDB. In real time the contests
// depend on the frame times, so a rival can knock the player out or beat it to
// the podium: the bot then plays the level again (a lost level stores
// nothing). `t` takes the replays' notes.
// Only a player on a prize place is offered the next level.
function placed(state) {
  const prizes = state.game.prizePlaces || [];
  return state.game.pages.succeeded.state && prizes.includes(state.game.characters[0].name);
}

async function winFirstLevel(page, url, t, attempts = 3) {
  const query = '?scene=0&seed=7&autoplay=1';
  let ended = null;
  for (let attempt = 1; attempt <= attempts; attempt++) {
    if (attempt > 1) {
      await page.goto(url + query);
      await waitFor(page, () => window.Module && Module.plankReady, null, 'the game to start again', 2 * WAIT_MS);
    }
    ended = await waitForState(page, (s) => s.game.pages && (s.game.pages.succeeded.state || s.game.pages.failed.state),
                               'the end of the level', 150000);
    if (placed(ended)) break;
    t.diagnostic(`attempt ${attempt}: the player missed the podium; the bot plays the level again`);
  }
  if (!placed(ended)) {
    throw new Error(`the bot lost level 1 ${attempts} times: ${JSON.stringify(ended.game.characters)}`);
  }
  await restingOnScreen(page, 'NextButton');
  return ended;
}

// After winFirstLevel: the next-level control, then level 2 stored in IndexedDB.
async function goToTheStoredNextLevel(page) {
  // Other writes (the options) may have been saved already: wait for one more.
  const before = await page.evaluate(() => (Module.plankStorageSaved ? Module.plankStorageSaved() : 0));
  await tap(page, 'NextButton');
  await waitForState(page, (s) => s.scene === 1, 'the next level');
  await waitFor(page, (n) => Module.plankStorageSaved && Module.plankStorageSaved() > n, before, 'the stored level in IndexedDB');
}

// One server and one browser for a test file, opened before its tests and
// closed after them: `const env = h.useBrowser(test)`, then env.browser, env.url.
function useBrowser(test) {
  const env = { browser: null, served: null, url: null };
  test.before(async () => {
    env.served = await serveDist();
    env.url = env.served.url;
    env.browser = await launchBrowser();
  });
  test.after(async () => {
    if (env.browser) await env.browser.close();
    if (env.served) env.served.server.close();
  });
  return env;
}

module.exports = {
  useBrowser,
  winFirstLevel, goToTheStoredNextLevel,
  PHONE, SMALL_PHONE, SHORT, WAIT_MS, serveDist, launchBrowser, openGame, state, platform, waitFor, waitForState, waitForLog, framesDrawn,
  restingOnScreen, tap, answersFor, screenshotColours,
};
