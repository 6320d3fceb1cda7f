-- Test bench of the counter: counts up, loads, counts down and checks
-- the terminal count flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_tb is
end entity counter_tb;

architecture bench of counter_tb is
  constant PERIOD : time := 10 ns;
  signal clk, reset, enable, up, load, at_end : std_logic := '0';
  signal data, count : std_logic_vector(7 downto 0) := x"00";
  signal done : boolean := false;
begin

  dut : entity work.counter
    generic map (WIDTH => 8)
    port map (
      clk => clk, reset => reset, enable => enable, up => up,
      load => load, data => data, count => count, at_end => at_end
    );

  clk <= not clk after PERIOD / 2 when not done;

  stimulus : process
  begin
    reset <= '1';
    wait for 2.5 * PERIOD;
    reset <= '0';

    enable <= '1';
    up     <= '1';
    wait until rising_edge(clk) and count = x"0A";
    assert at_end = '0' report "terminal count too early" severity error;

    data <= std_logic_vector(to_unsigned(16#FE#, data'length));
    load <= '1';
    wait until rising_edge(clk);
    load <= '0';
    wait until rising_edge(clk);
    assert at_end = '1' report "no terminal count at 16#FF#" severity error;

    up <= '0';
    for i in 1 to 3 loop
      wait until clk'event and clk = '1';
    end loop;
    assert unsigned(count) = 2#1111_1100# report "count down failed" severity error;

    report "counter test bench finished at " & time'image(now);
    done <= true;
    wait;
  end process stimulus;

end architecture bench;
