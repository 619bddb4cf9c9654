// A graphics program's page: the page's life cycle around the picture screen; the picture's
// sound is offered to tests (window.program.playSamples) for rendering in place of playing.
import { startPage } from './page.js';
import { PictureScreen } from './picture-screen.js';
import { playSamples } from './picture-sound.js';

startPage(PictureScreen);
window.program.playSamples = playSamples;
