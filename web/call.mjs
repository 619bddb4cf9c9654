// The call of the page builders (web/build-site.mjs, web/scorm-manifest.mjs): --version VERSION
// and the files or folders they take, checked once; a wrong call ends with the usage and status 2.
import { parseArgs } from 'node:util';

// The version and the positional arguments, from least to most of them.
export function readCall(usage, least, most) {
  let args;
  try {
    args = parseArgs({ options: { version: { type: 'string' } }, allowPositionals: true });
  } catch (error) {
    console.error(`${error.message}\n${usage}`);
    process.exit(2);
  }
  const { version } = args.values;
  const { positionals } = args;
  if (positionals.length < least || positionals.length > most || !/^\d+(\.\d+)*$/.test(version ?? '')) {
    console.error(usage);
    process.exit(2);
  }
  return { version, positionals };
}
