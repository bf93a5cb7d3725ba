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
