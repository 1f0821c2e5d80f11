// The browser build played in Debian's chromium, headless, as a phone (390 x 844 CSS pixels at device
// pixel ratio 3, touch): it starts, taps go through the welcome messages, a tap selects a tile, a pinch
// zooms, a finger drags the map, hiding the page saves into the browser's storage and showing it credits the
// time away, and a reload returns to the saved world.
// `node browser-test.js [SITE_FOLDER]` (default build/web/site); SKERRY_WEB_SCREENSHOT=FILE keeps a
// screenshot of the phone. Prints the page size and the start-up time.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../tools/web-server.js');

const root = path.resolve(__dirname, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let failures = 0;
function check(ok, what, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail === undefined ? '' : ': ' + detail}`);
  if (!ok) failures++;
  return ok;
}

function state(page) {
  return page.evaluate(() => (window.Module && Module._skerry_dev_state)
    ? JSON.parse(Module.UTF8ToString(Module._skerry_dev_state())) : null);
}

async function waitFor(page, what, test, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await state(page).catch(() => null);
    if (last && test(last)) return last;
    await new Promise(r => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
}

// The save file as the browser stored it in IndexedDB (Emscripten's IDBFS keeps one entry per file).
function storedSave(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/persistent');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/persistent/GameData.savb');
      get.onsuccess = () => resolve(get.result
        ? { time: get.result.timestamp.getTime(), size: get.result.contents.length } : null);
      get.onerror = () => resolve(null);
    };
  }));
}

// Page visibility as a phone's browser reports it when the player switches away and back.
function setHidden(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A short touch at canvas pixels (the game's hook reports device pixels).
async function tap(page, [x, y]) {
  await page.touchscreen.touchStart(x / phone.deviceScaleFactor, y / phone.deviceScaleFactor);
  await new Promise(r => setTimeout(r, 100));
  await page.touchscreen.touchEnd();
}

function gzipSize(file) { return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length; }

async function main() {
  const files = ['skerry.wasm', 'skerry.js', 'skerry.data', 'index.html', 'ui-art.txt'];
  const baked = ['art.pack.gz', 'glyphs.atlas.gz', 'glyphs-bold.atlas.gz']; // already compressed
  const size = files.reduce((sum, f) => sum + gzipSize(path.join(site, f)), 0) +
               baked.reduce((sum, f) => sum + fs.statSync(path.join(site, f)).size, 0);
  console.log(`page size, compressed: ${(size / 1e6).toFixed(2)} MB (wasm ${(gzipSize(path.join(site, 'skerry.wasm')) / 1e6).toFixed(2)} MB)`);
  check(size < 8e6, 'page under 8 MB compressed');

  const server = await new Promise(resolve => serve(site, 0, (s, address) => resolve({ s, address })));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skerry-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // chromium refuses root otherwise
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  const log = [];
  try {
    const page = await browser.newPage();
    page.on('console', m => log.push(m.text()));
    page.on('pageerror', e => log.push('page error: ' + e.message));
    await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36' });
    await page.goto(server.address);

    // Start-up: navigation to the first frame drawn.
    await page.waitForFunction(() => window.Module && Module.skerryFirstFrameAt, { timeout: 60000 });
    const firstFrame = await page.evaluate(() => Module.skerryFirstFrameAt);
    console.log(`start-up to the first frame: ${Math.round(firstFrame)} ms`);
    const game = await waitFor(page, 'the game scene', s => s.scene === 1 && s.firstTimePlayer === 0);
    check(game.selected === null, 'nothing selected at the start');
    const seed = log.find(l => l.includes('World seed:'));

    // A new player reads the welcome messages and taps each one's button to go on, until the map takes
    // taps (a tap only while a message waits for it: one that came as it closed would reach the map).
    const messages = [];
    const readUntil = Date.now() + 30000;
    for (let s = game; !s.playing && messages.length < 6 && Date.now() < readUntil; s = await state(page)) {
      if (!s.message || !s.continueButton) {
        await new Promise(r => setTimeout(r, 100));
        continue;
      }
      await tap(page, s.continueButton);
      messages.push(s.message);
      await waitFor(page, 'the message to go', t => t.message !== s.message, 3).catch(() => null);
    }
    const read = await waitFor(page, 'the map to take taps', s => s.playing, 10).catch(e => ({ error: e.message }));
    check(read.playing && read.selected === null && messages.length >= 2, 'the welcome messages go on with a tap',
          messages.join(', '));

    // A tap on the start cell of the island (where the tutorial's hand points) selects it.
    // A tap that lands while the last message is still shrinking away goes to the message, as a finger's
    // would; a player taps again, and so does the test (a few times at most).
    let tapped = { error: 'no tap' };
    for (let attempt = 0; attempt < 3 && !tapped.selected; ++attempt) {
      await tap(page, read.startCell);
      tapped = await waitFor(page, 'a selection', s => s.selected !== null, 8).catch(e => ({ error: e.message }));
    }
    check(tapped.selected && tapped.selected.join() === '0,0,0', 'a tap selects the tile', JSON.stringify(tapped.selected || tapped.error));

    // Two fingers moving apart zoom in: the camera shows less of the world.
    const client = await page.target().createCDPSession();
    const cx = phone.width / 2, cy = phone.height / 2;
    const fingers = (spread) => [{ x: cx - spread, y: cy, id: 1 }, { x: cx + spread, y: cy, id: 2 }];
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(40) });
    for (let spread = 50; spread <= 140; spread += 10) {
      await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
      await new Promise(r => setTimeout(r, 60));
    }
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const zoomed = await waitFor(page, 'the zoom', s => s.cameraSize < game.cameraSize, 20).catch(() => null);
    check(zoomed, 'a pinch zooms in', `camera size ${game.cameraSize} -> ${zoomed ? zoomed.cameraSize : '?'}`);

    if (process.env.SKERRY_WEB_SCREENSHOT) {
      await page.keyboard.press('F3'); // the phone as a player sees it: no development overlay
      await new Promise(r => setTimeout(r, 1500));
      await page.screenshot({ path: process.env.SKERRY_WEB_SCREENSHOT });
      await page.keyboard.press('F3');
    }

    // One finger drags the map.
    const near = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
    const dragFrom = (await state(page)).startCell;
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: cx, y: cy, id: 3 }] });
    for (let step = 1; step <= 10; step++) {
      await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: cx + 12 * step, y: cy + 15 * step, id: 3 }] });
      await new Promise(r => setTimeout(r, 40));
    }
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const away = await waitFor(page, 'the drag', s => near(s.startCell, dragFrom) > 200, 10).catch(() => null);
    check(away, 'a drag moves the map', away ? `${Math.round(near(away.startCell, dragFrom))} px` : 'not moved');

    // Hiding the page pauses the game, which saves; the save reaches the browser's storage.
    const before = await storedSave(page);
    const hiddenAt = Date.now();
    await setHidden(page, true);
    const paused = await waitFor(page, 'the pause', s => s.paused, 10);
    check(paused.paused, 'hiding the page pauses the game');
    let saved = null;
    for (let i = 0; i < 100 && !(saved && (!before || saved.time > before.time)); i++) {
      await new Promise(r => setTimeout(r, 100));
      saved = await storedSave(page);
    }
    check(saved && saved.size > 0 && (!before || saved.time > before.time), 'the pause wrote the save to browser storage',
          JSON.stringify(saved));
    await new Promise(r => setTimeout(r, Math.max(0, 2500 - (Date.now() - hiddenAt))));
    await setHidden(page, false);
    const resumed = await waitFor(page, 'the resume', s => !s.paused && s.idleSeconds >= 2, 10).catch(() => null);
    check(resumed, 'showing the page again credits the time away as idle time',
          resumed ? `${resumed.idleSeconds.toFixed(1)} s` : JSON.stringify(await state(page)));

    // A reload is a returning player: the saved world comes back.
    log.length = 0;
    await page.reload();
    await waitFor(page, 'the game scene after the reload', s => s.scene === 1);
    check(log.some(l => l.includes('Returning player!')), 'a reload takes the returning-player path');
    check(seed && log.some(l => l.includes(seed.substring(seed.indexOf('World seed:')))), 'the same world', seed);
    const errors = log.filter(l => l.includes('page error') || /Log\.PrintError|Aborted/.test(l));
    check(errors.length === 0, 'no errors in the page', errors.join(' | '));
  } finally {
    await browser.close();
    server.s.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures) {
    console.log('--- page log ---\n' + log.join('\n'));
    throw new Error(`${failures} browser check(s) failed`);
  }
  console.log('browser test passed');
}

main().catch((e) => {
  console.error('browser test: ' + e.message);
  process.exit(1);
});
