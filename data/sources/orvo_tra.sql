-- Inrush data of the shipped distribution transformers (Orvo.tra), one row per catalogue power and
-- technology. PTransfo in kVA; TypeTransfo 0 liquid-immersed, 1 dry (the catalogue's technology less one);
-- Ne the inrush current as a multiple of the rated current, Te its time constant in ms (our own figures).
CREATE TABLE Transfo (PTransfo INTEGER NOT NULL, TypeTransfo INTEGER NOT NULL, Ne REAL NOT NULL, Te REAL NOT NULL,
                      PRIMARY KEY (PTransfo, TypeTransfo));
INSERT INTO Transfo (PTransfo, TypeTransfo, Ne, Te) VALUES
  (25, 0, 12, 100), (50, 0, 12, 100), (100, 0, 12, 100), (160, 0, 12, 200), (250, 0, 12, 200),
  (315, 0, 10, 200), (400, 0, 10, 200), (500, 0, 10, 300), (630, 0, 10, 300), (800, 0, 9, 300),
  (1000, 0, 9, 300), (1250, 0, 9, 400), (1600, 0, 8, 400), (2000, 0, 8, 400), (2500, 0, 8, 400),
  (3150, 0, 8, 400),
  (50, 1, 10, 75), (100, 1, 10, 75), (160, 1, 10, 150), (250, 1, 10, 150), (400, 1, 9, 150),
  (630, 1, 9, 225), (800, 1, 8, 225), (1000, 1, 8, 225), (1250, 1, 8, 300), (1600, 1, 7, 300),
  (2000, 1, 7, 300), (2500, 1, 7, 300), (3150, 1, 7, 300);
