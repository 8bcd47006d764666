// The same app on the headless platform, through zuvelo-drive. It says where things are on the screen and
// draws each screen with the desktop's own code, for the browser's to be held against.
import {spawn} from 'node:child_process';
import {createInterface} from 'node:readline';

export class Drive {
  // `size` is in pixels, `insets` in content units: top, left, bottom, right.
  constructor(program, documents, {size = '1170x2532', insets} = {}) {
    const args = ['--documents', documents, '--build', 'browser', '--size', size, '--locale', 'en'];
    if (insets) args.push('--insets', insets.join(','));
    this.process = spawn(program, args, {stdio: ['pipe', 'pipe', 'inherit']});
    this.answers = [];
    this.waiting = [];
    createInterface({input: this.process.stdout}).on('line', (line) => {
      const waiting = this.waiting.shift();
      if (waiting) waiting(JSON.parse(line)); else this.answers.push(JSON.parse(line));
    });
  }

  // Resolves with the answer, and throws on a command that failed.
  async send(command) {
    this.process.stdin.write(command + '\n');
    const answer = await new Promise((resolve) => {
      if (this.answers.length) resolve(this.answers.shift()); else this.waiting.push(resolve);
    });
    if (!answer.ok) throw new Error(`zuvelo-drive: ${command}: ${answer.error}`);
    return answer;
  }

  async objects() {
    return (await this.send('look')).objects;
  }

  // The centre of the first object of that text or image, optionally the first below `top`.
  async find(what, {top = -Infinity} = {}) {
    const found = (await this.objects()).find((object) =>
      (object.text === what || object.image === `images/${what}`) && object.box[1] >= top);
    if (!found) throw new Error(`zuvelo-drive shows no ${what}`);
    return centre(found.box);
  }

  // The boxes of the cells of the board: the squares that follow its black frame.
  async cells(side) {
    const objects = await this.objects();
    const frame = objects.findIndex((object) =>
      object.kind === 'rect' && object.alpha === 1 && object.fill.every((value) => value === 0));
    if (frame < 0) throw new Error('zuvelo-drive shows no board');
    return objects.slice(frame + 1, frame + 1 + side * side).map((object) => object.box);
  }

  async close() {
    this.process.stdin.end('exit\n');
    await new Promise((resolve) => this.process.once('exit', resolve));
  }
}

export function centre(box) {
  return {x: (box[0] + box[2]) / 2, y: (box[1] + box[3]) / 2};
}
