// The JavaScript half of the browser backend, run before the program (--pre-js): fetches the files the
// page lists in Module.skerryFiles ({url, path, gzip}) while the program compiles, mounts the persistent
// folder from IndexedDB, and keeps the state of its write-backs (SkerryStorage, used by WebStorage.cpp).
(function () {
  var folder = '/persistent';
  var downloads = (Module.skerryFiles || []).map(function (file) {
    return fetch(file.url).then(function (response) {
      if (!response.ok) throw new Error(file.url + ': HTTP ' + response.status);
      var body = response.body;
      if (file.gzip) body = body.pipeThrough(new DecompressionStream('gzip'));
      return new Response(body).arrayBuffer();
    }).then(function (bytes) { return { path: file.path, bytes: new Uint8Array(bytes) }; });
  });

  function stampOf(path) {
    var parts = [];
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var full = path + '/' + name;
      var stat = FS.stat(full);
      if (FS.isDir(stat.mode)) parts.push(stampOf(full));
      else parts.push(full + ':' + stat.mtime.getTime() + ':' + stat.size);
    });
    return parts.sort().join('|');
  }

  Module.SkerryStorage = {
    busy: false,
    again: false,
    lastCheck: 0,
    stamp: '',
    writeBacks: 0, // completed write-backs (tests read it)
    sync: function (now) {
      var self = this;
      if (!now) {
        if (Date.now() - self.lastCheck < 1000) return;
        self.lastCheck = Date.now();
        if (stampOf(folder) === self.stamp) return;
      }
      if (self.busy) { self.again = true; return; }
      self.busy = true;
      var stamp = stampOf(folder);
      FS.syncfs(false, function (error) {
        self.busy = false;
        if (error) console.error('Skerry: could not write the saves to browser storage', error);
        else { self.stamp = stamp; self.writeBacks++; }
        if (self.again) { self.again = false; self.sync(true); }
      });
    }
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('skerry-storage');
    FS.syncfs(true, function (error) {
      if (error) console.error('Skerry: could not read the saves from browser storage', error);
      Module.SkerryStorage.stamp = stampOf(folder);
      removeRunDependency('skerry-storage');
    });
    downloads.forEach(function (download, i) {
      var id = 'skerry-file-' + i;
      addRunDependency(id);
      download.then(function (file) {
        var slash = file.path.lastIndexOf('/');
        if (slash > 0) FS.mkdirTree(file.path.substring(0, slash));
        FS.writeFile(file.path, file.bytes);
        removeRunDependency(id);
      }, function (error) {
        console.error('Skerry: could not load', error);
        if (Module.onSkerryLoadError) Module.onSkerryLoadError(error);
      });
    });
  });
})();
