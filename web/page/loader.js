// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the program into the page: fetches its code, its wasm and the font while the progress
// bar shows how much has arrived, reads the data folder back from the browser's storage, starts
// the program in #screen, and on its first
// paint hides the progress bar and registers the service worker that keeps the site for use
// without the network. When the program ends, the page says so and offers to start it again.
'use strict';

(() => {
  const site = self.tabularkSite;
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const announce = document.getElementById('announce');
  const fontPath = 'fonts/ipagp.ttf';
  // Where the program finds the font (src/ui/shell/BrowserPlatform.cpp).
  const fontFile = '/fonts/ipagp.ttf';
  // The user's documents folder as the program sees it in the browser: the data folder
  // ("Tabulark") is made in it, and it lives in IndexedDB.
  const documents = '/home/web_user/Documents';

  let stopped = false;
  function fail(message) {
    if (stopped) return;
    stopped = true;
    loading.classList.add('failed');
    document.body.classList.remove('running');
    status.textContent = message;
    announce.textContent = message;
  }
  const cannotLoad = '読み込めませんでした。ネットワークにつながっているか確かめて、ページを読み込み直してください。';
  const programStopped = 'プログラムが止まりました。ページを読み込み直してください。';

  function browserCanRun() {
    if (typeof WebAssembly !== 'object') return false;
    try {
      return !!document.createElement('canvas').getContext('webgl');
    } catch (e) {
      return false;
    }
  }

  // How much of the files has arrived, as a share: the stream gives the bytes unpacked, and
  // files.js has their sizes unpacked (what goes over the network depends on the server).
  const wanted = [site.app + '.js', site.app + '.wasm', fontPath];
  const total = wanted.reduce((sum, path) => sum + site.files[path], 0);
  let arrived = 0;
  function showProgress() {
    const share = Math.min(arrived / total, 1);
    progress.value = share;
    status.textContent = `読み込んでいます… ${Math.floor(share * 100)}%`;
  }

  async function fetchCounted(path, type) {
    const response = await fetch(`${path}?v=${site.version}`);
    if (!response.ok) throw new Error(`${response.status} ${path}`);
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        arrived += value.byteLength;
        showProgress();
        controller.enqueue(value);
      },
    });
    return new Response(counted, { headers: { 'Content-Type': type } });
  }

  function runScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      script.onload = resolve;
      script.onerror = reject;
      document.head.appendChild(script);
    });
  }

  function keepForOffline() {
    // Only on HTTPS and localhost: elsewhere the browser has no service workers.
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('service worker:', error));
    }
  }

  function painted() {
    if (stopped) return;
    document.body.classList.add('running');
    performance.mark('tabulark-first-paint');
    announce.textContent = 'Tabulark 度数分布を始めました。';
    keepForOffline();
  }

  function ended() {
    stopped = true;
    document.body.classList.remove('running');
    document.body.classList.add('ended');
    announce.textContent = document.getElementById('ended-text').textContent;
    document.getElementById('restart').focus();
  }

  // What the program tells the page (src/ui/shell/BrowserFiles.h, tellPage).
  function fromProgram(what, text) {
    if (what === 'painted') painted();
    else if (what === 'ended') ended();
    else if (what === 'announce') announce.textContent = text;
  }

  // The data folder's files come back from IndexedDB before the program looks for them.
  function mountDocuments(module) {
    let path = '';
    for (const part of documents.split('/').slice(1)) {
      path += '/' + part;
      if (!module.FS.analyzePath(path).exists) module.FS.mkdir(path);
    }
    module.FS.mount(module.FS.filesystems.IDBFS, {}, documents);
    module.addRunDependency('tabulark-documents');
    module.FS.syncfs(true, (error) => {
      if (error) console.warn('IndexedDB:', error);
      module.removeRunDependency('tabulark-documents');
    });
  }

  async function start() {
    if (!browserCanRun()) {
      fail('このブラウザーでは使えません。新しいブラウザーで開いてください。');
      return;
    }
    showProgress();
    let code, wasm, font;
    try {
      [code, wasm, font] = await Promise.all([
        fetchCounted(wanted[0], 'text/javascript').then((r) => r.text()),
        fetchCounted(wanted[1], 'application/wasm').then((r) => WebAssembly.compileStreaming(r)),
        fetchCounted(wanted[2], 'font/ttf').then((r) => r.arrayBuffer()),
      ]);
      await runScript(code);
    } catch (error) {
      console.warn(error);
      fail(cannotLoad);
      return;
    }
    status.textContent = '始めています…';
    const started = self.createQtAppInstance({
      qtContainerElements: [document.getElementById('screen')],
      qtFontDpi: 96,
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(wasm, imports).then((instance) => done(instance, wasm), () => fail(programStopped));
        return {};
      },
      preRun: [
        (module) => {
          module.FS.mkdir('/fonts');
          module.FS.writeFile(fontFile, new Uint8Array(font));
          mountDocuments(module);
        },
      ],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: () => fail(programStopped),
      tabularkPage: fromProgram,
    });
    // For the tests: the program's named widgets, in CSS pixels of the page as it is scrolled.
    started.then((module) => {
      window.tabularkProgram = {
        module,
        widgets() {
          const found = JSON.parse(module.UTF8ToString(module._tabularkWidgets()));
          const canvas = document.querySelector('#screen canvas').getBoundingClientRect();
          for (const w of found.widgets) {
            w.x += canvas.left;
            w.y += canvas.top;
          }
          return found;
        },
      };
    }, (error) => console.warn('start:', error));
  }

  // The wheel and the touchpad scroll the page first where it is smaller than the program's
  // screen (#screen) and can still scroll that way: Qt's canvas would take every wheel over it.
  // Only at the page's end, or where it fits, does the wheel reach the program, whose own scroll
  // areas then take it, as nested scrolling chains in a browser. A wheel for the page is stopped
  // here before the canvas sees it, and the page scrolls by it. The page keeps the wheel while
  // it goes on turning (a touchpad's fling included), so that a scroll does not run on into one
  // of the program's scroll areas at the page's end. The Ctrl wheel (and a touchpad's pinch)
  // stays the program's, as do the keys.
  const wheelKeepsPage = 400; // ms since the page's last wheel
  let pageWheelUntil = -Infinity;
  function pageCanScroll(dx, dy) {
    const page = document.scrollingElement;
    const right = page.scrollWidth - page.clientWidth - scrollX;
    const down = page.scrollHeight - page.clientHeight - scrollY;
    return (dx < 0 && scrollX >= 1) || (dx > 0 && right >= 1) || (dy < 0 && scrollY >= 1) || (dy > 0 && down >= 1);
  }
  function wheel(event) {
    if (event.ctrlKey || event.metaKey) return;
    const page = document.scrollingElement;
    // In pixels: the wheel may count lines or pages.
    const unit = [1, 40, page.clientHeight][event.deltaMode] || 1;
    const sideways = event.shiftKey && event.deltaX === 0;
    const dx = (sideways ? event.deltaY : event.deltaX) * unit;
    const dy = (sideways ? 0 : event.deltaY) * unit;
    const pageScrolls = page.scrollHeight > page.clientHeight || page.scrollWidth > page.clientWidth;
    if ((event.timeStamp < pageWheelUntil && pageScrolls) || pageCanScroll(dx, dy)) {
      pageWheelUntil = event.timeStamp + wheelKeepsPage;
      event.stopPropagation();
      event.preventDefault();
      scrollBy({ left: dx, top: dy, behavior: 'instant' });
    }
  }
  window.addEventListener('wheel', wheel, { capture: true, passive: false });

  document.getElementById('restart').addEventListener('click', () => location.reload());

  window.addEventListener('error', () => fail(programStopped));
  start();
})();
