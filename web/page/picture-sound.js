// A panel's samples as sound, left to right, as graphing tools for the blind play a curve: a tone
// a sample, its pitch rising with y over the panel's y-range (two octaves, 220 to 880 Hz), a click
// where a sample lies outside the range, silence where the function has no value; the whole
// curve in about six seconds.

// A click: 3 ms of a pulse that dies away.
function click(context) {
  const length = Math.round(context.sampleRate * 0.003);
  const buffer = context.createBuffer(1, length, context.sampleRate);
  const data = buffer.getChannelData(0);
  for (let i = 0; i < length; ++i) data[i] = (i % 2 ? -0.5 : 0.5) * (1 - i / length);
  return buffer;
}

// Schedules the sound on context (an AudioContext, or an OfflineAudioContext to render it);
// returns its length in seconds.
export function playSamples(context, { y, lowest, highest }) {
  const slot = Math.min(0.12, Math.max(0.04, 6 / y.length)); // seconds a sample
  const tone = slot * 0.7; // and silence between, so that each tone is heard apart
  const start = context.currentTime + 0.05;
  const pulse = click(context);
  y.forEach((value, i) => {
    const at = start + i * slot;
    if (Number.isNaN(value)) return;  // no value: silence, as the plot's gap
    if (!(value >= lowest && value <= highest)) {
      const source = context.createBufferSource();
      source.buffer = pulse;
      source.connect(context.destination);
      source.start(at);
      return;
    }
    const oscillator = context.createOscillator();
    oscillator.frequency.value = 220 * 4 ** ((value - lowest) / (highest - lowest));
    const gain = context.createGain(); // a soft start and end: no click of its own
    gain.gain.value = 0;
    gain.gain.setValueAtTime(0, at);
    gain.gain.linearRampToValueAtTime(0.25, at + 0.005);
    gain.gain.setValueAtTime(0.25, at + tone - 0.005);
    gain.gain.linearRampToValueAtTime(0, at + tone);
    oscillator.connect(gain).connect(context.destination);
    oscillator.start(at);
    oscillator.stop(at + tone);
  });
  return 0.05 + y.length * slot;
}
