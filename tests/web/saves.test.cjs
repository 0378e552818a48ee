// The browser's stored progress (IndexedDB): a second tab never lowers the
// level another tab stored, a failed first load never writes back, and
// hiding the page flushes what was written.
const test = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness.cjs');

const env = h.useBrowser(test);

// What the game does when it stores the level: write the file, report it.
async function storeLevel(page, level) {
  const before = await page.evaluate(() => Module.plankStorageSaved());
  await page.evaluate((value) => {
    const name = Module.plankStorage.folder + '/settings.json';
    FS.writeFile(name, JSON.stringify({ Level: value }, null, 2) + '\n');
    Module.plankStorageWritten(name);
  }, level);
  await page.waitForFunction((n) => Module.plankStorageSaved() > n, before, { timeout: 10000 });
}

// The level a fresh visit finds stored.
async function storedLevel(context) {
  const visit = await h.openGame(env.browser, env.url, '', context);
  const text = await visit.page.evaluate(() => {
    try { return FS.readFile(Module.plankStorage.folder + '/settings.json', { encoding: 'utf8' }); } catch (e) { return '{}'; }
  });
  await visit.page.close();
  return JSON.parse(text).Level;
}

test('a second tab never lowers the stored level', async () => {
  const context = await env.browser.newContext(h.PHONE);
  try {
    const older = await h.openGame(env.browser, env.url, '?scene=0', context);
    const newer = await h.openGame(env.browser, env.url, '?scene=0', context);
    await storeLevel(newer.page, 5);
    await storeLevel(older.page, 1);
    assert.equal(await storedLevel(context), 5, 'the older tab kept the higher level');
    await storeLevel(older.page, 7);
    assert.equal(await storedLevel(context), 7, 'a higher level is stored as ever');
  } finally {
    await context.close();
  }
});

test('a failed first load never writes over the stored progress', async () => {
  const context = await env.browser.newContext(h.PHONE);
  try {
    const first = await h.openGame(env.browser, env.url, '?scene=0', context);
    await storeLevel(first.page, 4);
    await first.page.close();

    const broken = await context.newPage();
    const log = [];
    broken.on('console', (message) => log.push(message.text()));
    // IndexedDB fails for this page only.
    await broken.addInitScript(() => {
      indexedDB.open = () => { throw new Error('blocked for the test'); };
    });
    await broken.goto(env.url + '?scene=0');
    await broken.waitForFunction(() => window.Module && Module.plankReady, null, { timeout: 60000 });
    assert.equal(await broken.evaluate(() => Module.plankStorageFailed()), true);
    assert.ok(log.some((line) => line.includes('keeps its progress in memory only')), log.join('\n'));
    await broken.evaluate(() => {
      const name = Module.plankStorage.folder + '/settings.json';
      FS.writeFile(name, '{"Level": 0}\n');
      Module.plankStorageWritten(name);
    });
    await broken.waitForTimeout(500);
    await broken.close();
    assert.equal(await storedLevel(context), 4, 'the stored progress is whole');
  } finally {
    await context.close();
  }
});

test('hiding the page flushes what was written', async () => {
  const context = await env.browser.newContext(h.PHONE);
  try {
    const visit = await h.openGame(env.browser, env.url, '?scene=0', context);
    const before = await visit.page.evaluate(() => Module.plankStorageSaved());
    await visit.page.evaluate(() => {
      const storage = Module.plankStorage;
      const name = storage.folder + '/settings.json';
      FS.writeFile(name, '{"Level": 3}\n');
      // Noted but not yet synced, as when a write lands during another sync.
      storage.written[name] = FS.readFile(name, { encoding: 'utf8' });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await visit.page.waitForFunction((n) => Module.plankStorageSaved() > n, before, { timeout: 10000 });
    assert.equal(await storedLevel(context), 3);
  } finally {
    await context.close();
  }
});
