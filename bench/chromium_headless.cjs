// One headless run of the shipped page (web/dist/) in headless chromium, for
// bench/web_vs_native.sh: the page gets the run's flags as its query
// (?headless&scene=0&...), plays it at once (app/web/WebMain.cpp) and prints
// the log on the console; this writes the console's log lines to OUT and its
// warnings and errors (stderr, the --stats line among them) to ERR.
//   node bench/chromium_headless.cjs OUT ERR --headless --scene 0 --stats ...
// Needs playwright-core on NODE_PATH (web/.tools/node_modules) and
// PLANKQUIZ_CHROMIUM (default /usr/bin/chromium). The page is served
// cross-origin isolated: only then does the browser's clock, which the
// per-frame timer reads, tick in 5 microseconds rather than 100.
// PLANKQUIZ_CHROMIUM_JS_FLAGS, when set, goes to chromium as --js-flags (V8's own flags).
const fs = require('node:fs');
const { chromium } = require('playwright-core');
const { serveDist } = require('../web/dist-server.cjs');

const WAIT_MS = 300000;

// --scene 0 --no-analytics -> ?scene=0&no-analytics (index.html turns it back).
function queryOf(args) {
  const query = new URLSearchParams();
  for (let i = 0; i < args.length; i++) {
    if (!args[i].startsWith('--')) throw new Error(`not a flag: '${args[i]}'`);
    const key = args[i].slice(2);
    query.append(key, i + 1 < args.length && !args[i + 1].startsWith('--') ? args[++i] : '');
  }
  return '?' + query.toString().replace(/=(&|$)/g, '$1');
}

async function main() {
  const [out, err, ...args] = process.argv.slice(2);
  if (!out || !err) throw new Error('usage: node bench/chromium_headless.cjs OUT ERR FLAGS...');
  const { server, url } = await serveDist({ isolated: true });
  const browser = await chromium.launch({
    executablePath: process.env.PLANKQUIZ_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage']
      .concat(process.env.PLANKQUIZ_CHROMIUM_JS_FLAGS ? [`--js-flags=${process.env.PLANKQUIZ_CHROMIUM_JS_FLAGS}`] : []),
  });
  try {
    const page = await browser.newPage();
    const log = [];
    const errors = [];
    page.on('console', (message) => (message.type() === 'log' ? log : errors).push(message.text()));
    page.on('pageerror', (error) => errors.push('page error: ' + error.message));
    await page.goto(url + queryOf(args));
    const isolated = await page.evaluate(() => self.crossOriginIsolated);
    if (!isolated) errors.push('chromium_headless: the page is not cross-origin isolated (the clock ticks in 100 us)');
    // main() runs the whole headless run at once, so once it has been called it is over.
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: WAIT_MS, polling: 100 });
    const code = await page.evaluate(() => Module.plankHeadlessExit);
    if (code === undefined) errors.push('chromium_headless: the page did not play a headless run');
    fs.writeFileSync(out, log.map((line) => line + '\n').join(''));
    fs.writeFileSync(err, errors.map((line) => line + '\n').join(''));
    process.exitCode = code === undefined ? 1 : code;
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error('chromium_headless: ' + error.message);
  process.exitCode = 1;
});
