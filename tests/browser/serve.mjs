// Serves the site on the loopback address, under a folder of the server's choosing, as any static web
// server would: `node serve.mjs SITE [PORT] [FOLDER]`. The test imports `serve` itself.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.data': 'application/octet-stream',
};

// Resolves with the server once it listens; `folder` is the path that the site appears under.
export function serve(folderOfSite, {port = 0, folder = '/'} = {}) {
  const site = resolve(folderOfSite);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (!path.startsWith(folder)) {
      response.writeHead(404).end();
      return;
    }
    const relative = normalize(path.slice(folder.length) || 'index.html');
    const file = join(site, relative.endsWith(sep) || relative === '.' ? join(relative, 'index.html') : relative);
    let size = 0;
    try {
      if (!file.startsWith(site + sep) && file !== site) throw new Error('outside the site');
      size = statSync(file).size;
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream',
                             'Content-Length': size, 'Cache-Control': 'no-cache'});
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port = '8000', folder = '/'] = process.argv.slice(2);
  const server = await serve(site, {port: Number(port), folder});
  console.log(`Serving ${site} at http://127.0.0.1:${server.address().port}${folder}`);
}
