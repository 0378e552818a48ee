// The browser build as an installed phone app: the first visit caches it,
// and with the network off a reload still starts the game, keeps the stored
// level and answers a prompt. The install button shows on the menu only
// when the browser offers installing.
const test = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness.cjs');

const env = h.useBrowser(test);

// Resolves once a service worker controls the page (the first visit's takes over when it activates).
async function waitForServiceWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
}

async function answerFirstPrompt(page, log) {
  await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
  await h.tap(page, 'StartButton');
  const started = await h.waitForState(page, (s) => s.game.pages.game.state && s.game.prompt, 'the game page');
  const answer = h.answersFor(started.game.prompt).filter((a) => /^[A-Z]{1,15}$/.test(a)).sort((a, b) => a.length - b.length)[0];
  assert.ok(answer, `no answer typeable on the keys for "${started.game.prompt}"`);
  for (const letter of answer) {
    const before = (await h.state(page)).game.answer.length;
    await h.tap(page, 'Key ' + letter);
    await h.waitForState(page, (s) => s.game.answer.length > before, `the letter ${letter}`);
  }
  await h.tap(page, 'ConfirmKey');
  await h.waitForLog(log, `judged: ${answer} right`);
}

test('offline, a reload starts the game from the cache with the stored level, and a prompt can be answered', async (t) => {
  const context = await env.browser.newContext(h.SHORT ? h.SMALL_PHONE : h.PHONE);
  try {
    const first = await h.openGame(env.browser, env.url, '?scene=0&seed=7&autoplay=1', context);
    await waitForServiceWorker(first.page);
    await h.winFirstLevel(first.page, env.url, t);
    await h.goToTheStoredNextLevel(first.page);

    await context.setOffline(true);
    const log = [];
    first.page.on('console', (message) => log.push(message.text()));
    await first.page.goto(env.url);
    await h.waitFor(first.page, () => window.Module && (Module.plankReady || Module.plankFailed), null, 'the game offline', 2 * h.WAIT_MS);
    assert.equal(await first.page.evaluate(() => Module.plankFailed || null), null, 'the game starts offline');
    assert.equal((await h.state(first.page)).scene, 1, 'the stored level is still there offline');
    await answerFirstPrompt(first.page, log);
  } finally {
    await context.close();
  }
});

test('the install button shows on the menu only while the browser offers installing', async () => {
  const { context, page } = await h.openGame(env.browser, env.url, '?scene=0&seed=7');
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    const shown = () => page.evaluate(() => getComputedStyle(document.getElementById('install')).display !== 'none');
    await page.waitForTimeout(500);
    assert.equal(await shown(), false, 'no offer, no button');

    // What a browser that offers installing hands the page.
    await page.evaluate(() => {
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = () => { window.installAsked = true; };
      offer.userChoice = Promise.resolve({ outcome: 'accepted' });
      window.dispatchEvent(offer);
    });
    await h.waitFor(page, () => getComputedStyle(document.getElementById('install')).display !== 'none', null,
                    'the install button');
    await page.click('#install');
    assert.equal(await page.evaluate(() => window.installAsked === true), true, 'the tap asks the browser to install');
    await h.waitFor(page, () => getComputedStyle(document.getElementById('install')).display === 'none', null,
                    'the install button gone');
  } finally {
    await context.close();
  }
});
