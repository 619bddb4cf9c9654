// The page's address: its fragment carries what the page shows, so that a link opens the page
// there and the browser's back and forward go between them. web/page.js keeps it up to date.
'use strict';

// "#adat=…&lepes=4": adat, the user's own data, their bytes percent-encoded as
// encodeURIComponent gives them (a teacher may write one by hand: what is not a %XX stays as it
// is written); lepes, the step shown (the N-th wait; one more for the end). Other fields stay.
const PageAddress = {
  dataLimit: 65536, // the longest data field a link gets; longer data run, but make no link

  // The fields of a fragment ("#a=1&b=2"), in order, their values as written.
  fields(hash) {
    return hash.replace(/^#/, '').split('&').filter(Boolean).map((part) => {
      const at = part.indexOf('=');
      return at < 0 ? [part, ''] : [part.slice(0, at), part.slice(at + 1)];
    });
  },

  // What the fragment asks for: the data (bytes, or null for the fixed example) and the step
  // (1 where it names none, or none that is a whole number from 1).
  read(hash) {
    const fields = new Map(PageAddress.fields(hash));
    const step = /^[1-9][0-9]{0,5}$/.test(fields.get('lepes') ?? '') ? Number(fields.get('lepes')) : 1;
    return { data: fields.has('adat') ? PageAddress.decode(fields.get('adat')) : null, step };
  },

  // The fragment for these data and this step (step 1 is left unsaid), the other fields kept;
  // data too long for a link are left out (fits: false).
  write(hash, { data, step }) {
    const encoded = data ? PageAddress.encode(data) : null;
    const fits = encoded === null || encoded.length <= PageAddress.dataLimit;
    const fields = PageAddress.fields(hash).filter(([name]) => name !== 'adat' && name !== 'lepes');
    if (step > 1) fields.unshift(['lepes', String(step)]);
    if (encoded !== null && fits) fields.unshift(['adat', encoded]);
    return { hash: fields.length ? `#${fields.map(([name, value]) => `${name}=${value}`).join('&')}` : '', fits };
  },

  // Bytes percent-encoded: for UTF-8 text exactly what encodeURIComponent gives; a byte that is
  // no part of UTF-8 as %XX as well, so that any file's bytes make a link.
  encode(bytes) {
    let text = '';
    for (const byte of bytes) {
      const c = String.fromCharCode(byte);
      text += /[A-Za-z0-9\-_.!~*'()]/.test(c) ? c : `%${byte.toString(16).toUpperCase().padStart(2, '0')}`;
    }
    return text;
  },

  // A field's bytes: %XX is the byte XX; any other character stands for its UTF-8.
  decode(value) {
    const encoder = new TextEncoder();
    const bytes = [];
    for (const piece of value.split(/(%[0-9A-Fa-f]{2})/)) {
      if (/^%[0-9A-Fa-f]{2}$/.test(piece)) bytes.push(parseInt(piece.slice(1), 16));
      else bytes.push(...encoder.encode(piece));
    }
    return Uint8Array.from(bytes);
  },

  // The same data: both the fixed example, or the same bytes.
  sameData(a, b) {
    if (!a || !b) return !a === !b;
    return a.length === b.length && a.every((byte, i) => byte === b[i]);
  },
};
