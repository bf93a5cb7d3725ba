// Put before the program in cashreg.js: what the page does around it. Once
// the page has loaded, the service worker is registered that keeps the site
// for use with no network; and a program that stops on a fault (or cannot
// start at all) leaves the page saying so, rather than a form that no
// longer answers.
if (typeof window !== "undefined" && "serviceWorker" in navigator) {
  window.addEventListener("load", function() {
    navigator.serviceWorker.register("service-worker.js").catch(function(error) {
      console.warn("The register will not work offline: " + error);
    });
  });
}

Module["onAbort"] = function(what) {
  var notice = document.createElement("main");
  notice.className = "cashreg-ended";
  notice.setAttribute("role", "alert");
  var line = document.createElement("p");
  line.textContent = "The cash register has stopped because of a fault (" + what +
                     "). The order on it is lost. To start it again, reload this page.";
  notice.appendChild(line);
  var forms = document.querySelectorAll(".cashreg-form, dialog");
  for (var i = 0; i < forms.length; i++) forms[i].remove();
  document.documentElement.style.backgroundColor = "";
  document.body.appendChild(notice);
};

// The program is fetched and compiled as Emscripten would (streamed, and from
// the whole file where a server does not say application/wasm), and while
// the browser compiles it off the page's thread, the page looks up what the
// program's first steps ask of it: the user's language, its region and its
// number formats, and the faces the form's text is measured in. A browser
// loads those on their first use in a page, which would otherwise hold up
// the form by about as long as the compiling; nothing but the browser's own
// caches keeps anything of this.
Module["instantiateWasm"] = function(imports, receiveInstance) {
  var fromWholeFile = function() {
    return fetch(wasmBinaryFile, {credentials: "same-origin"})
      .then(function(response) {
        if (!response.ok) throw "failed to load the program (" + wasmBinaryFile + "): " + response.status;
        return response.arrayBuffer();
      })
      .then(function(bytes) { return WebAssembly.instantiate(bytes, imports); });
  };
  var loading;
  if (typeof WebAssembly.instantiateStreaming === "function") {
    loading = fetch(wasmBinaryFile, {credentials: "same-origin"}).then(function(response) {
      var compiled = WebAssembly.instantiateStreaming(response, imports);
      setTimeout(lookUpLanguageAndFaces, 0);
      return compiled.catch(function(reason) {
        err("wasm streaming compile failed: " + reason + "; compiling the whole file");
        return fromWholeFile();
      });
    });
  } else {
    loading = fromWholeFile();
  }
  loading.then(function(result) { receiveInstance(result.instance, result.module); }, abort);
  return {};
};

// The form's two fonts, their families as platform/web/css_style.cpp writes
// them (the size is the browser's to scale).
var formFonts = [
  '16px "MS Sans Serif", "Microsoft Sans Serif", Cantarell, Tahoma, "Liberation Sans", Arial, Roboto, sans-serif',
  'bold 16px Arial, "Liberation Sans", Helvetica, Arimo, Roboto, sans-serif'
];

function lookUpLanguageAndFaces() {
  try {
    var tag = navigator.languages && navigator.languages[0] || navigator.language;
    new Intl.Locale(tag).maximize();
    new Intl.NumberFormat(tag, {style: "currency", currency: "XXX"}).formatToParts(-1);
  } catch (error) {
    // The program reads them itself, and says what it cannot read.
  }
  if (typeof OffscreenCanvas === "undefined") return;
  var context = new OffscreenCanvas(1, 1).getContext("2d");
  formFonts.forEach(function(font) {
    context.font = font;
    context.measureText("0");
  });
}
