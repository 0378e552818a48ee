// The layout on the screens players bring, in the browser: phones, a
// tablet and a desktop browser show the prompt, the answer field and every
// key, and a tap at a key's centre types it; with the phone's keyboard up
// (the visible page shrinks) the keys give way and the prompt and the answer
// stay above it; a phone held sideways gets the turn page.
const test = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness.cjs');

const env = h.useBrowser(test);

const KEYS = 'QWERTYUIOPASDFGHJKLZXCVBNM'.split('').map((letter) => 'Key ' + letter).concat(['DeleteKey', 'ConfirmKey']);
const DESKTOP = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

function phone(width, height) {
  return { ...h.PHONE, viewport: { width, height } };
}

async function locate(page, name) {
  return page.evaluate((n) => Module.plankLocate(n), name);
}

function inside(point, viewport) {
  return point && point.x >= 0 && point.y >= 0 && point.x <= viewport.width && point.y <= viewport.height;
}

async function startLevel(profile) {
  const context = await env.browser.newContext(profile);
  const { page, log } = await h.openGame(env.browser, env.url, '?scene=0&seed=7', context);
  await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
  const start = await h.restingOnScreen(page, 'StartButton');
  if (profile.hasTouch) await page.touchscreen.tap(start.x, start.y);
  else await page.mouse.click(start.x, start.y);
  await h.waitForState(page, (s) => s.game.pages.game.state && s.game.prompt, 'the game page');
  // The panels slide in.
  await h.waitForState(page, (s) => s.game.panelsIn.title && s.game.panelsIn.input, 'the panels in');
  return { context, page, log };
}

for (const [name, profile] of [['390x844 phone', phone(390, 844)], ['360x640 phone', phone(360, 640)],
                               ['768x1024 tablet', phone(768, 1024)], ['1280x720 desktop browser', DESKTOP]]) {
  test(`${name}: the prompt, the answer and every key are on screen, and a tap at a key types it`, async () => {
    const { context, page } = await startLevel(profile);
    try {
      for (const part of ['Prompt', 'InputPanel', ...KEYS]) {
        assert.ok(inside(await locate(page, part), profile.viewport), `${part} is on screen`);
      }
      for (const letter of 'QAZM') {
        const before = (await h.state(page)).game.answer;
        const key = await locate(page, 'Key ' + letter);
        if (profile.hasTouch) await page.touchscreen.tap(key.x, key.y);
        else await page.mouse.click(key.x, key.y);
        await h.waitForState(page, (s) => s.game.answer === before + letter, `the letter ${letter}`);
      }
    } finally {
      await context.close();
    }
  });
}

test("with the phone's keyboard up, the keys give way and the prompt and answer stay above it", async () => {
  const { context, page } = await startLevel(phone(390, 844));
  try {
    // A tap on the answer focuses the hidden field, as it opens a phone's keyboard...
    const field = await locate(page, 'InputPanel');
    await page.touchscreen.tap(field.x, field.y);
    await h.waitFor(page, () => Module.plankPlatform().keyboardOpen, null, 'the phone keyboard open');
    // ... whose keyboard then takes the lower part of the page.
    await page.setViewportSize({ width: 390, height: 520 });
    const covered = await h.waitForState(page, (s) => s.game.screen && s.game.screen.keysHidden, 'the keys hidden');
    assert.equal(covered.game.screen.sideways, false);
    const visible = { width: 390, height: 520 };
    assert.ok(inside(await locate(page, 'Prompt'), visible), 'the prompt is above the phone keyboard');
    assert.ok(inside(await locate(page, 'InputPanel'), visible), 'the answer is above the phone keyboard');

    await page.setViewportSize({ width: 390, height: 844 });
    await h.waitForState(page, (s) => !s.game.screen.keysHidden, 'the keys back');
  } finally {
    await context.close();
  }
});

test('a phone held sideways shows the turn page, and upright again it goes', async () => {
  const { context, page } = await startLevel(phone(390, 844));
  try {
    await page.setViewportSize({ width: 844, height: 390 });
    await h.waitForState(page, (s) => s.game.screen && s.game.screen.sideways, 'the turn page');
    const paused = await h.waitForState(page, (s) => s.game.pages.pause.state, 'the race waiting on the pause page');
    assert.equal(paused.game.timeScale, 0);
    await page.setViewportSize({ width: 390, height: 844 });
    await h.waitForState(page, (s) => !s.game.screen.sideways, 'upright again');
  } finally {
    await context.close();
  }
});
