// The browser build on a phone (touch, 390x844 at device scale 3): a level
// played by touch, the phone's keyboard through the hidden textarea, stored
// settings across a reload, the platform's side (page hidden, lost WebGL
// context, audio, canvas size), and the page's headless run (?headless).
const test = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness.cjs');

// A screenshot showing fewer colours than this is taken for blank.
const MIN_COLOURS = 8;

const env = h.useBrowser(test);

async function assertNotBlank(page, name) {
  const colours = await h.screenshotColours(page, name);
  assert.ok(colours >= MIN_COLOURS, `screenshot ${name} shows only ${colours} colours`);
}

function player(state) {
  return state.game.characters[0];
}

test('a level plays by touch: menu, start, typed answer, judgement, planks', async () => {
  const { context, page, log } = await h.openGame(env.browser, env.url, '?scene=0&seed=7');
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    await h.restingOnScreen(page, 'StartButton');
    await assertNotBlank(page, '1-menu');

    await h.tap(page, 'StartButton');
    const started = await h.waitForState(page, (s) => s.game.pages.game.state, 'the game page');
    await h.restingOnScreen(page, 'ConfirmKey');
    await assertNotBlank(page, '2-started');

    const answer = h.answersFor(started.game.prompt).filter((a) => /^[A-Z]{1,15}$/.test(a)).sort((a, b) => a.length - b.length)[0];
    assert.ok(answer, `no answer typeable on the keys for "${started.game.prompt}"`);
    for (const letter of answer) {
      const before = (await h.state(page)).game.answer.length;
      await h.tap(page, 'Key ' + letter);
      await h.waitForState(page, (s) => s.game.answer.length > before, `the letter ${letter}`);
    }
    const typed = await h.state(page);
    assert.equal(typed.game.answer, answer);
    assert.equal(typed.game.letterCount, String(answer.length));
    await assertNotBlank(page, '3-typed');

    await h.tap(page, 'ConfirmKey');
    await h.waitForLog(log, `judged: ${answer} right`);
    await h.framesDrawn(page);
    await assertNotBlank(page, '4-judged');

    await h.waitForState(page, (s) => player(s).currnetBridgeIndex > 0 || player(s).totalBridge > 0, 'planks laid');
    await h.framesDrawn(page);
    await assertNotBlank(page, '5-planks');
  } finally {
    await context.close();
  }
});

test('the phone keyboard types through the hidden textarea', async () => {
  const { context, page, log } = await h.openGame(env.browser, env.url, '?scene=0&seed=7');
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    const area = await page.evaluate(() => {
      const a = document.getElementById('plank-keyboard');
      return a && { autocomplete: a.getAttribute('autocomplete'), autocorrect: a.getAttribute('autocorrect'),
                    autocapitalize: a.getAttribute('autocapitalize'), spellcheck: a.getAttribute('spellcheck'),
                    opacity: getComputedStyle(a).opacity, width: a.getBoundingClientRect().width };
    });
    assert.deepEqual(area, { autocomplete: 'off', autocorrect: 'off', autocapitalize: 'off', spellcheck: 'false', opacity: '0', width: 1 });

    await h.tap(page, 'StartButton');
    await h.waitForState(page, (s) => s.game.pages.game.state, 'the game page');
    // Opened in the frame after the start tap, while the tap still counts as the user's gesture.
    await h.waitFor(page, () => document.activeElement && document.activeElement.id === 'plank-keyboard', null, 'the focus in the hidden textarea');
    await page.keyboard.type('paris');
    await h.waitForState(page, (s) => s.game.answer === 'PARIS', 'the answer label to mirror the textarea');
    assert.equal((await h.platform(page)).keyboardText, 'paris');
    await page.keyboard.press('Backspace');
    await h.waitForState(page, (s) => s.game.answer === 'PARI', 'a deletion in the textarea');
    // A composing keyboard (Android) delivers its text with input events only.
    await page.evaluate(() => {
      const a = document.getElementById('plank-keyboard');
      a.dispatchEvent(new CompositionEvent('compositionstart'));
      a.value = 'pariss';
      a.dispatchEvent(new InputEvent('input', { isComposing: true, data: 's' }));
      a.dispatchEvent(new CompositionEvent('compositionend', { data: 's' }));
    });
    await h.waitForState(page, (s) => s.game.answer === 'PARISS', 'composed text');
    await page.keyboard.press('Enter');
    await h.waitForLog(log, 'judged: PARISS');
    await h.waitFor(page, () => document.activeElement === document.body || document.activeElement === null, null, 'the textarea to lose the focus');
  } finally {
    await context.close();
  }
});

test('a dismissed phone keyboard comes back with its text when the answer is tapped', async () => {
  const { context, page } = await h.openGame(env.browser, env.url, '?scene=0&seed=7');
  const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id === 'plank-keyboard');
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    await h.tap(page, 'StartButton');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'plank-keyboard', null, { timeout: 10000 });
    await page.keyboard.type('ab');
    await h.waitForState(page, (s) => s.game.answer === 'AB', 'typed text');
    // The phone's keyboard closed by the player: the textarea loses its focus.
    await page.evaluate(() => document.getElementById('plank-keyboard').blur());
    await page.waitForFunction(() => !Module.plankPlatform().keyboardOpen, null, { timeout: 5000 });
    assert.equal(await focused(), false);
    await h.tap(page, 'InputPanel');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'plank-keyboard', null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => document.getElementById('plank-keyboard').value), 'ab');
    await page.keyboard.type('c');
    await h.waitForState(page, (s) => s.game.answer === 'ABC', 'typing goes on after the keyboard came back');
  } finally {
    await context.close();
  }
});

test('hiding the page pauses the game; a lost WebGL context comes back drawn', async () => {
  const { context, page } = await h.openGame(env.browser, env.url, '?scene=0&seed=7');
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await h.waitFor(page, () => Module.plankPlatform().timeScale === 0, null, 'the pause (time scale 0) of a hidden page');
    await setHidden(false);
    await h.waitFor(page, () => Module.plankPlatform().timeScale === 1, null, 'time scale 1 once the page shows again');

    assert.deepEqual((await h.platform(page)).framebuffer, [390 * 3, 844 * 3]);
    // A phone's keyboard leaves a shorter viewport: the canvas and the layout follow it.
    await page.setViewportSize({ width: 390, height: 500 });
    await h.waitFor(page, () => Module.plankPlatform().framebuffer[1] === 1500, null, 'a 1500-pixel-high canvas in the shorter viewport');
    await page.setViewportSize({ width: 390, height: 844 });

    await page.evaluate(() => {
      const gl = document.getElementById('canvas').getContext('webgl2');
      const lose = gl.getExtension('WEBGL_lose_context');
      window.plankLose = lose;
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 300);
    });
    await h.waitFor(page, () => Module.plankPlatform().contextRestorations === 1, null, 'the WebGL context to come back');
    await h.framesDrawn(page);
    await assertNotBlank(page, '6-restored');
  } finally {
    await context.close();
  }
});

test('a fractional device pixel ratio is kept', async () => {
  const context = await env.browser.newContext({ ...h.PHONE, deviceScaleFactor: 2.625 });
  const { page } = await h.openGame(env.browser, env.url, '?scene=0&seed=7', context);
  try {
    await h.waitFor(page, () => Module.plankPlatform().framebuffer !== undefined, null, 'the canvas size');
    assert.deepEqual((await h.platform(page)).framebuffer, [Math.round(390 * 2.625), Math.round(844 * 2.625)]);
  } finally {
    await context.close();
  }
});

test('a touch starts the sound and a button vibrates the phone', async () => {
  const context = await env.browser.newContext(h.PHONE);
  await context.addInitScript(() => {
    window.plankVibrations = [];
    navigator.vibrate = (pattern) => { window.plankVibrations.push(pattern); return true; };
  });
  const { page } = await h.openGame(env.browser, env.url, '?scene=0&seed=7', context);
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    await page.touchscreen.tap(200, 100);
    await h.waitFor(page, () => Module.plankAudioState && Module.plankAudioState() === 'running', null, 'the audio to run after a touch');
    await h.tap(page, 'StartButton');
    await h.waitFor(page, () => window.plankVibrations.length > 0, null, 'a vibration after the start button');
    const pattern = (await page.evaluate(() => window.plankVibrations))[0];
    assert.ok(Array.isArray(pattern) && pattern.length > 0 && pattern.every((ms) => ms > 0 && ms <= 100), JSON.stringify(pattern));
  } finally {
    await context.close();
  }
});

test('in a desktop browser the mouse is the finger and the keyboard types', async () => {
  const context = await env.browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });
  const { page, log } = await h.openGame(env.browser, env.url, '?scene=0&seed=7', context);
  try {
    await h.waitForState(page, (s) => s.game.pages && s.game.pages.menu.state, 'the menu');
    const start = await h.restingOnScreen(page, 'StartButton');
    await page.mouse.click(start.x, start.y);
    await h.waitForState(page, (s) => s.game.pages.game.state, 'the game page');
    await h.waitFor(page, () => Module.plankPlatform().keyboardOpen, null, 'the keyboard to open');
    await page.keyboard.type('rome');
    await h.waitForState(page, (s) => s.game.answer === 'ROME', 'typed keys in the answer label');
    await page.keyboard.press('Enter');
    await h.waitForLog(log, 'judged: ROME');
  } finally {
    await context.close();
  }
});

// Real time: the bot plays a whole level. Its short form draws at device
// scale 1, where the level plays out several times faster.
test('a reload keeps the stored level (IndexedDB)', async (t) => {
  const context = await env.browser.newContext(h.SHORT ? h.SMALL_PHONE : h.PHONE);
  try {
    const first = await h.openGame(env.browser, env.url, '?scene=0&seed=7&autoplay=1', context);
    await h.winFirstLevel(first.page, env.url, t);
    await assertNotBlank(first.page, '7-succeeded');
    await h.goToTheStoredNextLevel(first.page);

    await first.page.goto(env.url);
    await h.waitFor(first.page, () => window.Module && Module.plankReady, null, 'the game after the reload', 2 * h.WAIT_MS);
    const reloaded = await h.state(first.page);
    assert.equal(reloaded.scene, 1, 'the stored level chooses the scene after a reload');
    await assertNotBlank(first.page, '8-reloaded');
  } finally {
    await context.close();
  }
});

test('the options page keeps haptics off across a reload (IndexedDB)', async () => {
  const context = await env.browser.newContext(h.PHONE);
  try {
    const first = await h.openGame(env.browser, env.url, '?scene=0&seed=7', context);
    await h.waitForState(first.page, (s) => s.game.options && s.game.options.haptics === true, 'the options, haptics on');
    const saved = await first.page.evaluate(() => Module.plankStorageSaved());
    await h.tap(first.page, 'OptionsButton');
    await h.tap(first.page, 'HapticsSwitch');
    await h.waitForState(first.page, (s) => s.game.options.haptics === false, 'haptics off');
    await h.waitFor(first.page, (before) => Module.plankStorageSaved() > before, saved, 'the options saved to IndexedDB');

    await first.page.goto(env.url);
    await h.waitFor(first.page, () => window.Module && Module.plankReady, null, 'the game after the reload', 2 * h.WAIT_MS);
    const reloaded = await h.waitForState(first.page, (s) => s.game.options, 'the options after the reload');
    assert.equal(reloaded.game.options.haptics, false, 'the option was kept');
  } finally {
    await context.close();
  }
});

// bench/web_vs_native.sh times the browser's frames through this: the page
// plays the headless run at once and leaves its log and stats on the console.
test('?headless plays the run in the page: the log, the state dump and the frame stats on the console', async () => {
  const context = await env.browser.newContext(h.PHONE);
  try {
    const page = await context.newPage();
    const out = [];
    const err = [];
    page.on('console', (message) => (message.type() === 'log' ? out : err).push(message.text()));
    await page.goto(env.url + '?headless&scene=0&autoplay=0.9&seed=7&frames=120&no-analytics&dump-state&stats');
    await h.waitFor(page, () => window.Module && Module.calledRun, null, 'the headless run', 2 * h.WAIT_MS);
    assert.equal(await page.evaluate(() => Module.plankHeadlessExit), 0, 'exit code; stderr:\n' + err.join('\n'));
    const dump = JSON.parse(out.slice(out.indexOf('{')).join('\n'));
    assert.equal(dump.scene, 0);
    assert.ok(dump.game.characters.length > 1, 'the racers are in the dump');
    assert.ok(err.some((line) => line.startsWith('stats: 120 headless frames, microseconds per frame:')), err.join('\n'));
    assert.equal(await page.evaluate(() => !!Module.plankReady), false, 'the game itself never started');
  } finally {
    await context.close();
  }
});
